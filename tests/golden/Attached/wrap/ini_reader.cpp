/*
 * ini_reader.cpp -- reads Windows-style INI files into a small table.
 *
 * This file grew over many years and several hands: part of it is plain
 * C compiled as C++, part of it newer. Indentation was never consistent
 * (tabs here, two or four blanks there) and nobody dared touch it.
 */

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if !defined(INI_MAX_LINE)
// Size of the fgets buffer, so one read holds at most 511 characters. A longer line is read in
// pieces, and each piece is counted and parsed as a line of its own.
#define INI_MAX_LINE 512
#endif
// These are fixed capacities of ini_file. add_section and add_key refuse a new entry past them
// rather than grow the arrays.
#define INI_MAX_SECTIONS 64
#define INI_MAX_KEYS     256

// Result codes of ini_load and ini_save; ini_parse_stream returns a line number instead.
#define INI_OK          0
#define INI_ERR_OPEN   -1
#define INI_ERR_SYNTAX -2
#define INI_ERR_FULL   -3

// A comment starts with ';' or '#', either first on a line or, inside a value, after a blank.
#define IS_COMMENT(c) ((c) == ';' || (c) == '#')
#define SKIP_BLANKS(p) while (*(p) == ' ' || *(p) == '\t') ++(p)
// The do/while(0) makes the macro one statement, so it nests under an unbraced if; it prints only
// while g_ini_trace is nonzero.
#define INI_TRACE(fmt, arg) \
    do { if (g_ini_trace) fprintf(stderr, "ini: " fmt "\n", arg); } while (0)

static int g_ini_trace = 0;

// Both strings are heap copies released by ini_free; line holds the number passed in by
// table_handler.
typedef struct ini_key {
    char* name;
    char* value;
    int line;
} ini_key;

typedef struct ini_section {
    char* name;
    ini_key keys[INI_MAX_KEYS];
    int nkeys;
} ini_section;

// Sections keep the order in which their names first appeared, which ini_save reproduces.
typedef struct ini_file {
    ini_section sections[INI_MAX_SECTIONS];
    int nsections;
    int errors;
    char last_error[128];
} ini_file;

// Returning 0 marks the current line as bad without stopping the parse.
typedef int (*ini_handler)(void* user, const char* section, const char* name, const char* value);

/* Duplicates at most n characters of s; the copy always ends in a NUL. */
static char* dup_n(const char* s, size_t n) {
    // Returns NULL if malloc fails; otherwise n bytes are copied verbatim, so s must have at least
    // n readable characters.
    char* copy = (char*)malloc(n + 1);
    if (copy == NULL)
        return NULL;
    memcpy(copy, s, n);
    copy[n] = '\0';
    return copy;
}

// Trims trailing whitespace in place, including the newline fgets keeps, and returns s itself.
static char* rstrip(char* s) {
    char* end = s + strlen(s);
    while (end > s && isspace((unsigned char)end[-1]))
        *--end = '\0';
    return s;
}

static char* lskip(const char* s) {
    while (*s && isspace((unsigned char)*s))
        s++;
    return (char*)s;
}

/* Finds the first of chars in s outside double quotes, or the end of s. */
static char* find_chars_or_comment(const char* s, const char* chars) {
    // was_space lets ';' or '#' open an inline comment only after a blank, so "a=1 ;x" yields "1"
    // while "a=1;x" keeps "1;x". quoted flips on each double quote and hides separators and
    // comment characters alike.
    int was_space = 0;
    int quoted = 0;
    while (*s) {
        if (*s == '"')
            quoted = !quoted;
        else if (!quoted && chars && strchr(chars, *s))
            break;
        else if (!quoted && was_space && IS_COMMENT(*s))
            break;
        was_space = isspace((unsigned char)*s);
        s++;
    }
    return (char*)s;
}

static ini_section* find_section(ini_file* ini, const char* name) {
    int i;
    for (i = 0; i < ini->nsections; i++)
        if (strcmp(ini->sections[i].name, name) == 0)
            return &ini->sections[i];
    return NULL;
}

static ini_section* add_section(ini_file* ini, const char* name) {
    // A repeated header returns the existing entry, so two [a] blocks merge into one section.
    ini_section* sec = find_section(ini, name);
    if (sec)
        return sec;
    if (ini->nsections >= INI_MAX_SECTIONS) {
        strcpy(ini->last_error, "too many sections");
        return NULL;
    }
    sec = &ini->sections[ini->nsections++];
    sec->name = dup_n(name, strlen(name));
    sec->nkeys = 0;
    INI_TRACE("section [%s]", name);
    return sec;
}

static int add_key(ini_section* sec, const char* name, const char* value, int line) {
    int i;
    // Exact, case-sensitive match; a repeated name keeps its slot and position and takes the later
    // value.
    for (i = 0; i < sec->nkeys; i++) {
        if (strcmp(sec->keys[i].name, name) == 0) {
            /* a later value replaces an earlier one */
            free(sec->keys[i].value);
            sec->keys[i].value = dup_n(value, strlen(value));
            sec->keys[i].line = line;
            return INI_OK;
        }
    }
    // Only new names count toward the 256-key limit.
    if (sec->nkeys >= INI_MAX_KEYS)
        return INI_ERR_FULL;
    sec->keys[sec->nkeys].name = dup_n(name, strlen(name));
    sec->keys[sec->nkeys].value = dup_n(value, strlen(value));
    sec->keys[sec->nkeys].line = line;
    sec->nkeys++;
    return INI_OK;
}

/* Parses one stream line by line and calls handler for each name=value
   pair. Returns 0 on success, or the number of the first bad line. */
int ini_parse_stream(FILE* file, ini_handler handler, void* user) {
    char line[INI_MAX_LINE];
    // Holds the current section, cut to 127 characters. Until the first header it is empty, so
    // pairs before any header are reported with an empty section name.
    char section[INI_MAX_LINE / 4] = "";
    // Name of the last pair, used for continuation lines; a section header clears it.
    char prev_name[INI_MAX_LINE / 4] = "";
    char* start, *end, *name, *value;
    int lineno = 0;
    // Only the first bad line is kept; later errors leave it unchanged.
    int error = 0;

    while (fgets(line, sizeof(line), file) != NULL) {
        lineno++;
        start = line;
#if defined(INI_ALLOW_BOM)
        if (lineno == 1
                && (unsigned char)start[0] == 0xEF
                && (unsigned char)start[1] == 0xBB
                && (unsigned char)start[2] == 0xBF)
            start += 3;
#endif
        // Stripping the right side first turns a line of blanks and newline into an empty string.
        start = lskip(rstrip(start));

        // The tests run in order: a comment wins, then an indented line after a pair. For "key=a"
        // followed by "  b", the second line calls the handler with key and b, and table_handler
        // then replaces a with b.
        if (IS_COMMENT(*start)) {
            /* a whole-line comment */
        } else if (*prev_name && *start && start > line) {
            /* a continuation line: the value goes on */
            if (!handler(user, section, prev_name, start) && !error)
                error = lineno;
        } else if (*start == '[') {
            // The header ends at the first ']' outside quotes; text after it is ignored.
            end = find_chars_or_comment(start + 1, "]");
            if (*end == ']') {
                *end = '\0';
                // strncpy leaves no NUL when the source fills the buffer, hence the explicit one.
                strncpy(section, start + 1, sizeof(section) - 1);
                section[sizeof(section) - 1] = '\0';
                *prev_name = '\0';
            } else if (!error) {
                error = lineno;   /* no ']' on the section line */
            }
        } else if (*start) {
            end = find_chars_or_comment(start, "=:");
            if (*end == '=' || *end == ':') {
                *end = '\0';
                name = rstrip(start);
                value = lskip(end + 1);
                // With no separator set, this only looks for an inline comment.
                end = find_chars_or_comment(value, NULL);
                if (*end)
                    *end = '\0';
                rstrip(value);
                strncpy(prev_name, name, sizeof(prev_name) - 1);
                prev_name[sizeof(prev_name) - 1] = '\0';
                if (!handler(user, section, name, value) && !error)
                    error = lineno;
            } else if (!error) {
                // A non-blank line with no separator counts as a syntax error.
                error = lineno;
            }
        }
#if INI_STOP_ON_FIRST_ERROR
        // INI_STOP_ON_FIRST_ERROR counts as 0 in #if when it is undefined, so by default the whole
        // stream is read.
        if (error)
            break;
#endif
    }
    return error;
}

static int table_handler(void* user, const char* section, const char* name, const char* value) {
    ini_file* ini = (ini_file*)user;
    // line persists across calls and across loads, so it counts every pair handled since the
    // program started, not lines of the current file.
    static int line = 0;
    ini_section* sec = add_section(ini, section);
    ++line;
    // A full table makes the handler return 0, so ini_parse_stream records the line and ini_load
    // reports INI_ERR_SYNTAX for it.
    if (!sec || add_key(sec, name, value, line) != INI_OK) {
        ini->errors++;
        return 0;
    }
    return 1;
}

int ini_load(ini_file* ini, const char* path) {
    FILE* file;
    int result;

    // Zeroing drops, without freeing, any strings an earlier load left, so call ini_free first on
    // a loaded table.
    memset(ini, 0, sizeof(*ini));
    file = fopen(path, "r");
    if (!file) {
        // %.100s bounds the message: 12 characters of prefix, at most 100 of path and the NUL fit
        // into last_error's 128.
        sprintf(ini->last_error, "cannot open %.100s", path);
        return INI_ERR_OPEN;
    }
    result = ini_parse_stream(file, table_handler, ini);
    fclose(file);
    if (result > 0) {
        sprintf(ini->last_error, "syntax error on line %d", result);
        return INI_ERR_SYNTAX;
    }
    return ini->errors ? INI_ERR_FULL : INI_OK;
}

void ini_free(ini_file* ini) {
    int i, k;
    for (i = 0; i < ini->nsections; i++) {
        ini_section* sec = &ini->sections[i];
        for (k = 0; k < sec->nkeys; k++) {
            free(sec->keys[k].name);
            free(sec->keys[k].value);
        }
        free(sec->name);
    }
    // Only nsections is reset; every loop over sections starts from it, so the stale key counts
    // are not read.
    ini->nsections = 0;
}

const char* ini_get(const ini_file* ini, const char* section, const char* name,
                    const char* fallback) {
    int i, k;
    // Returned pointers belong to the table and stay valid until ini_free, or until a later
    // add_key replaces that value.
    for (i = 0; i < ini->nsections; ++i) {
        const ini_section* sec = &ini->sections[i];
        if (strcmp(sec->name, section) != 0)
            continue;
        for (k = 0; k < sec->nkeys; ++k)
            if (strcmp(sec->keys[k].name, name) == 0)
                return sec->keys[k].value;
    }
    return fallback;
}

long ini_get_long(const ini_file* ini, const char* section, const char* name, long fallback) {
    const char* text = ini_get(ini, section, name, NULL);
    char* end;
    long n;
    if (!text)
        return fallback;
    // Base 0 follows C prefixes: "0x1F" gives 31, "010" gives 8 and "12abc" gives 12. Text with no
    // leading digits, such as "abc", returns fallback.
    n = strtol(text, &end, 0);
    return end > text ? n : fallback;
}

int ini_get_bool(const ini_file* ini, const char* section, const char* name, int fallback) {
    const char* text = ini_get(ini, section, name, NULL);
    if (!text || !*text)
        return fallback;
    // Only the first character decides. "yes", "true" and "1" give 1, "no", "false" and "0" give
    // 0, and any other word falls back.
    switch (tolower((unsigned char)text[0])) {
        case 'y':
        case 't':
        case '1':
            return 1;
        case 'n':
        case 'f':
        case '0':
            return 0;
        // After 'o' the second character decides; a lone "o" has a NUL there and takes the
        // fallback.
        case 'o':
            /* "on" or "off" */
            if (tolower((unsigned char)text[1]) == 'n')
                return 1;
            if (tolower((unsigned char)text[1]) == 'f')
                return 0;
            break;
        default:
            break;
    }
    return fallback;
}

/* Writes the table back in the order it was read, with a header comment. */
int ini_save(const ini_file* ini, const char* path, const char* comment) {
    FILE* out = fopen(path, "w");
    int i, k;
    if (out == NULL)
        goto fail;
    // A null or empty comment writes no header line.
    if (comment && *comment)
        if (fprintf(out, "; %s\n", comment) < 0)
            goto fail_close;
    for (i = 0; i < ini->nsections; i++) {
        const ini_section* sec = &ini->sections[i];
        // Every section after the first is preceded by a blank line.
        if (fprintf(out, "%s[%s]\n", i ? "\n" : "", sec->name) < 0)
            goto fail_close;
        for (k = 0; k < sec->nkeys; k++)
            if (fprintf(out, "%s=%s\n", sec->keys[k].name, sec->keys[k].value) < 0)
                goto fail_close;
    }
    // fclose can fail on the last buffered write, so its result decides success.
    return fclose(out) == 0 ? INI_OK : INI_ERR_OPEN;

    fail_close:
    fclose(out);
    fail:
    return INI_ERR_OPEN;
}

#ifdef INI_SELF_TEST
static int count_handler(void* user, const char* section, const char* name, const char* value) {
    (void)section;
    (void)name;
    (void)value;
    ++*(int*)user;
    return 1;
}

int main(int argc, char** argv) {
    ini_file ini;
    int count = 0;
    FILE* f;
    if (argc < 2) {
        fprintf(stderr, "usage: %s file.ini [section name]\n", argv[0]);
        return 2;
    }
    if ((f = fopen(argv[1], "r")) != NULL) {
        // Counts pairs and finds the first bad line independently of ini_load, which parses the
        // file again.
        int bad = ini_parse_stream(f, count_handler, &count);
        fclose(f);
        printf("%d pairs, first bad line %d\n", count, bad);
    }
    if (ini_load(&ini, argv[1]) != INI_OK) {
        fprintf(stderr, "%s: %s\n", argv[1], ini.last_error);
        return 1;
    }
    if (argc >= 4)
        printf("%s\n", ini_get(&ini, argv[2], argv[3], "(none)"));
    ini_free(&ini);
    return 0;
}
#endif /* INI_SELF_TEST */
