#error classic
