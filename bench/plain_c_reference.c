/* The obvious C program for brixo-calc's batch mode, to measure it against:
 * a line at a time with fgets, the numbers read with strtod in the C locale,
 * the products formed in long double, each step rounded to a whole
 * ten-thousandth, the result written with printf. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int read_number(const char *text, long double *value)
{
    char *end;
    *value = strtod(text, &end);
    return end != text && *end == '\0';
}

/* count times factor, rounded to a whole count; 0 when it leaves the range */
static int step(long double *count, long double factor)
{
    *count = nearbyintl(*count * factor);
    return fabsl(*count) < 0x1p63L;
}

int main(void)
{
    static char line[1 << 16];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\r\n")] = '\0';
        char *fields[3];
        int count = 0;
        for (char *field = line;; ++count) {
            char *tab = strchr(field, '\t');
            if (count < 3)
                fields[count] = field;
            if (tab == NULL)
                break;
            *tab = '\0';
            field = tab + 1;
        }
        if (++count != 3) {
            printf("error: expected 3 tab-separated fields, found %d\n", count);
            continue;
        }
        long double turns, ratio, diameter;
        long double meters = 31400;
        if (!read_number(fields[2], &diameter) || !read_number(fields[1], &ratio) ||
            !read_number(fields[0], &turns)) {
            puts("error: Invalid variant type conversion.");
            continue;
        }
        if (!step(&meters, diameter) || !step(&meters, ratio) || !step(&meters, turns)) {
            puts("error: Invalid floating point operation.");
            continue;
        }
        printf("%.4Lf\n", nearbyintl(meters / 100) / 10000);
    }
    return ferror(stdin) || fflush(stdout) != 0 ? 1 : 0;
}
