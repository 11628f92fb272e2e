/* The plain C program for brixo-calc's batch mode, to measure it against:
 * a line at a time with fgets, the numbers read with strtod in the C locale,
 * the products formed in long double, each step rounded to a whole
 * ten-thousandth, and the result written as brixo-calc writes it, from the
 * integer count with printf of integers. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int read_number(const char* text, long double* value)
{
    char* end;
    *value = strtod(text, &end);
    return end != text && *end == '\0';
}

/* count times factor, rounded to a whole count; 0 when it leaves the range */
static int step(long double* count, long double factor)
{
    *count = rintl(*count * factor);
    return fabsl(*count) < 0x1p63L;
}

/* The integer part, then the fraction without its trailing zeros. */
static void print_count(long long count)
{
    const unsigned long long magnitude = count < 0 ? 0 - (unsigned long long)count : (unsigned long long)count;
    unsigned fraction = (unsigned)(magnitude % 10000);
    if (fraction == 0) {
        printf("%s%llu\n", count < 0 ? "-" : "", magnitude / 10000);
        return;
    }
    int places = 4;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    printf("%s%llu.%0*u\n", count < 0 ? "-" : "", magnitude / 10000, places, fraction);
}

int main(void)
{
    static char line[1 << 16];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\r\n")] = '\0';
        char* fields[3];
        int count = 0;
        for (char* field = line;; ++count) {
            char* tab = strchr(field, '\t');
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
        if (!read_number(fields[2], &diameter) || !read_number(fields[1], &ratio) || !read_number(fields[0], &turns)) {
            puts("error: Invalid variant type conversion.");
            continue;
        }
        if (!step(&meters, diameter) || !step(&meters, ratio) || !step(&meters, turns)) {
            puts("error: Invalid floating point operation.");
            continue;
        }
        print_count((long long)rintl(meters / 100));
    }
    return ferror(stdin) || fflush(stdout) != 0 ? 1 : 0;
}
