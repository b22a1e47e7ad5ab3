/* binary_files.c -- every file of a Windows program opens in binary mode, as on Linux: the C
   runtime's start-up takes its default mode from _fmode, and this one (linked before mingw's
   own, which is 0, text mode) names _O_BINARY. So a level file, a record or a script is read and
   written byte for byte, whichever call opens it. No header: stdlib.h declares _fmode otherwise. */
int _fmode = 0x8000; /* _O_BINARY */
