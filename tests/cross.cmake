# tests/cross.cmake: the tests of a cross build (a toolchain file from
# cmake/, which names the emulator the target's programs run under): the
# unit tests and every golden and tour case, through the emulator. The
# other tests need the build machine's own tools (assemblers, make, lintian,
# valgrind) and run in the native builds.

# GoogleTest from Debian's sources (libgtest-dev ships them), built for the
# target: the installed libraries are the build machine's.
set(RIX_GTEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest sources, built for the target of a cross build")
if(NOT EXISTS ${RIX_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "a cross build's tests need GoogleTest's sources in "
                      "${RIX_GTEST_SOURCE} (Debian: libgtest-dev), or "
                      "-DRIX_TESTS=OFF")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${RIX_GTEST_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL)
# GoogleTest's own sources are not held to rix's warnings.
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)

file(GLOB UNIT_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/unit/*.cpp)
# On Windows the tests of the reader's, the output's and the dependency
# file's files stay out: they are made of POSIX files (FIFOs, symbolic links,
# device nodes, descriptors of pipes). The golden cases run those areas there.
if(WIN32)
  foreach(posix_only reader_test output_test depfile_test)
    list(REMOVE_ITEM UNIT_TESTS
         ${CMAKE_CURRENT_SOURCE_DIR}/unit/${posix_only}.cpp)
  endforeach()
endif()
add_executable(rix_unit_tests ${UNIT_TESTS})
target_link_libraries(rix_unit_tests PRIVATE rixcore gtest gtest_main)
include(GoogleTest)
# The test list is read by running the binary, so under the emulator too.
gtest_discover_tests(rix_unit_tests TEST_PREFIX "unit/" DISCOVERY_TIMEOUT 120)

# The golden runner starts rix itself: it gets a launcher that runs the
# target's binary under the emulator.
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " RIX_EMULATOR)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/rix-emulated
     CONTENT "#!/bin/sh\nexec ${RIX_EMULATOR} '$<TARGET_FILE:rix>' \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                      GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
function(add_emulated_golden_cases prefix dir)
  file(GLOB cases CONFIGURE_DEPENDS LIST_DIRECTORIES true ${dir}/*)
  foreach(case_dir ${cases})
    if(IS_DIRECTORY ${case_dir})
      get_filename_component(case_name ${case_dir} NAME)
      add_test(NAME ${prefix}/${case_name}
               COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run_golden.sh
                       ${CMAKE_CURRENT_BINARY_DIR}/rix-emulated ${case_dir})
      # A case marked posix-only is skipped on Windows (status 77).
      set_tests_properties(${prefix}/${case_name} PROPERTIES
                           SKIP_RETURN_CODE 77)
      if(WIN32)
        set_tests_properties(${prefix}/${case_name} PROPERTIES
                             ENVIRONMENT RIX_GOLDEN_PLATFORM=windows)
      endif()
    endif()
  endforeach()
endfunction()
add_emulated_golden_cases(golden ${CMAKE_CURRENT_SOURCE_DIR}/golden)
add_emulated_golden_cases(tour ${PROJECT_SOURCE_DIR}/examples/tour)
# What only Windows does: blocks through cmd.exe, paths with either slash;
# and its package, the zip.
if(WIN32)
  add_emulated_golden_cases(golden-windows
                            ${CMAKE_CURRENT_SOURCE_DIR}/golden-windows)
  add_test(NAME windows/ctrl-c
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/ctrl_c.sh
                   ${CMAKE_CURRENT_BINARY_DIR}/rix-emulated
                   ${PROJECT_BINARY_DIR}/wineprefix)
  # Alone: the folders that other runs make meanwhile would look like its.
  set_tests_properties(windows/ctrl-c PROPERTIES TIMEOUT 120 RUN_SERIAL ON)
  find_program(RIX_PYTHON3 python3)
  if(RIX_PYTHON3)
    add_test(NAME package/zip
             COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/package/check_zip.sh
                     ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR}
                     ${PROJECT_VERSION})
    set_tests_properties(package/zip PROPERTIES RUN_SERIAL ON)
  endif()
endif()

# --version names the platform the build is for.
add_test(NAME cross/version COMMAND ${CMAKE_CURRENT_BINARY_DIR}/rix-emulated
                                    --version)
set_tests_properties(cross/version PROPERTIES PASS_REGULAR_EXPRESSION
                     "^rix [0-9.]+ \\(${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}, ")
