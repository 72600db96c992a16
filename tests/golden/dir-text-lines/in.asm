#define X 1
   #define Y 2
	#define Z 3
#	define W 4
#define	V 5
#if(1)
#DEFINE U X
#define2 X
#foo   X  bar
#
   
	
# define S 6
Y Z W V U S
