/* Kept running under Wine for the whole of the Windows tests by
 * tools/build-windows.sh. Wine ends its background programs whenever no
 * program of its own runs, and the next program to start starts them again
 * with its own standard output, which they then hold open until they end:
 * ctest would wait for them on that test until the last test is done. This
 * one runs from before the first test to after the last, and makes a window
 * first, so that Wine's desktop program and the services behind it start
 * now, with this program's output, which goes nowhere. */
#include <stdio.h>
#include <windows.h>

int main(void)
{
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    /* Until the script closes the pipe on standard input. */
    char buffer[256];
    while (fread(buffer, 1, sizeof buffer, stdin) > 0) { }
    if (window)
        DestroyWindow(window);
    return 0;
}
