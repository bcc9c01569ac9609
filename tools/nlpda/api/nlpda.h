// SPDX-License-Identifier: GPL-3.0-or-later
/* nlpda.h: the whole Danish text-to-speech front end as a C library
 * (libnlpda.so.0). Text or SSML in; words, phrase breaks, syllables with
 * tone and IPA phones out, as a table, as IPA lines or as JSON, one
 * utterance after another. Inside: plain-text and SSML reading, the
 * replacer's rules, lexicons (files and entries given in memory), the
 * espeak-ng fallback for words no lexicon holds, and the Danish module
 * libNLP_DA.so over the utility library libUtils.so.
 *
 * Usage:
 *
 *     #include <nlpda.h>
 *
 *     static int print(void *user, const char *bytes, size_t length) {
 *         fwrite(bytes, 1, length, (FILE *)user);
 *         return 0;                                  // non-zero stops the run
 *     }
 *
 *     nlpda_options *options = nlpda_options_new();
 *     nlpda_options_set_format(options, NLPDA_FORMAT_IPA);
 *     nlpda_options_add_lexicon_entry(options, "maj", "m A1 j !");
 *     nlpda_front_end *front_end = nlpda_create(options);
 *     nlpda_options_free(options);                   // the front end keeps a copy
 *     if (front_end == NULL) {
 *         fprintf(stderr, "%s\n", nlpda_last_error()->message);
 *         return 1;
 *     }
 *     const char *text = "Kom du 3. maj?";
 *     if (nlpda_run(front_end, text, strlen(text), NLPDA_INPUT_TEXT, print, stdout) != NLPDA_OK)
 *         fprintf(stderr, "%s\n", nlpda_last_error()->message);
 *     // or, with no callback, the output kept by the front end:
 *     size_t length = 0;
 *     if (nlpda_run(front_end, "Hej.\n\nFarvel.\n", 14, NLPDA_INPUT_LINES, NULL, NULL) == NLPDA_OK) {
 *         const char *lines = nlpda_output(front_end, &length);   // "ˈhɑj ‖\n\nfɑ..."
 *     }
 *     nlpda_free(front_end);
 *
 * Ownership: the caller owns what it passes in; the library copies what it
 * keeps. What the library hands out (nlpda_output, nlpda_last_error,
 * nlpda_version) stays the library's and is valid for as long as each call
 * says. Objects made by nlpda_options_new and nlpda_create are the caller's
 * to free with nlpda_options_free and nlpda_free.
 *
 * Threads: every call runs on the calling thread and returns when it is
 * done. An nlpda_options or nlpda_front_end is for one thread at a time
 * (calls on it from two threads at once need the caller's lock); separate
 * objects may be used on separate threads at once. A front end made with
 * jobs > 1 starts its own threads within each run and ends them before the
 * run returns; callbacks are always called on the thread that called the run.
 * The last error is kept per thread.
 *
 * Errors: every call that can fail returns an nlpda_status (or NULL) and
 * leaves the reason in nlpda_last_error(). No C++ exception leaves the
 * library. Text is UTF-8 throughout.
 */
#ifndef NLPDA_H
#define NLPDA_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NLPDA_VERSION_MAJOR 0
#define NLPDA_VERSION_MINOR 1
#define NLPDA_VERSION_PATCH 0
/* "MAJOR.MINOR.PATCH" of this header; nlpda_version() gives the library's. */
#define NLPDA_VERSION "0.1.0"

/* The version of the library loaded, "MAJOR.MINOR.PATCH": a constant string,
 * never freed. Any thread. */
const char *nlpda_version(void);

typedef enum nlpda_status {
    NLPDA_OK = 0,
    /* The text, markup, a lexicon, rules or an option's value is wrong; the
     * message names the file (or "<text>", "<lexicon entries>"), line and
     * column where there is one. Utterances before the error were delivered. */
    NLPDA_ERROR_INPUT = 1,
    /* A call made wrongly: a null pointer where a value is needed, a value
     * out of range, a front end used after a failed create. */
    NLPDA_ERROR_ARGUMENT = 2,
    NLPDA_ERROR_MEMORY = 3,
    /* A failure of the front end itself (the module could not be made, ...). */
    NLPDA_ERROR_INTERNAL = 4,
    /* The output callback returned non-zero: the run ended there. */
    NLPDA_STOPPED = 5,
    /* SIGINT or SIGTERM arrived (see nlpda_catch_interrupts): the run ended
     * after the utterance being written. */
    NLPDA_INTERRUPTED = 6
} nlpda_status;

/* The last error of the calling thread: that of the last call on this
 * thread that returns an nlpda_status or a pointer that may be NULL (status
 * NLPDA_OK and an empty message after a call that succeeded). Owned by the
 * library; valid until the next such call on the same thread. Never NULL. */
typedef struct nlpda_error {
    nlpda_status status;
    const char *message; /* the whole message, place included: "bog.txt:3:7: invalid UTF-8 ..." */
    const char *file;    /* where the error is: a file name, "<text>" or ""; never NULL */
    uint64_t line;       /* 1-based; 0 when not known */
    uint64_t column;     /* 1-based, in characters; 0 when not known */
} nlpda_error;

const nlpda_error *nlpda_last_error(void);

/* What the front end writes. */
typedef enum nlpda_format {
    /* One block per utterance: "# N: text", then a row per word: word, flag,
     * delay, break, syllables (phones with tone in brackets). */
    NLPDA_FORMAT_TABLE = 0,
    /* One line per utterance: words by blanks, syllables by ".", ˈ and ˌ for
     * tone 1 and 2, "|" and "‖" for a short and a long phrase break. */
    NLPDA_FORMAT_IPA = 1,
    /* One JSON object per line and utterance, as the JSON Schema
     * python/nlpda/utterance.schema.json of the sources describes it. */
    NLPDA_FORMAT_JSON = 2
} nlpda_format;

/* How a run cuts its input into utterances. */
typedef enum nlpda_input {
    /* Plain text cut at sentence ends and blank lines, or SSML (text that
     * begins with <speak, or any text with nlpda_options_set_ssml) cut at <p>
     * and <s>. */
    NLPDA_INPUT_TEXT = 0,
    /* Plain text, every line (up to "\n") one utterance, never cut at a
     * sentence end, as `nlpda --lines` reads it: output line N belongs to
     * input line N in NLPDA_FORMAT_IPA (an empty line for a line without
     * words) and NLPDA_FORMAT_JSON (one {"line": N, "utterances": [...]}
     * object a line); the table has a block a line. A line longer than the
     * utterance limit is run in pieces and still gives one output line. */
    NLPDA_INPUT_LINES = 1
} nlpda_input;

/* Receives output: length bytes (UTF-8, not zero-terminated), valid only
 * during the call. Each call holds one or more whole utterances (under
 * NLPDA_INPUT_LINES, pieces of a long line may come in calls of their own;
 * a line ends at its "\n"). Returning
 * non-zero ends the run with NLPDA_STOPPED. Called on the thread that called
 * the run (or nlpda_create, for messages); it must not call the same front
 * end. */
typedef int (*nlpda_output_fn)(void *user, const char *bytes, size_t length);

/* For a program that owns its process, as the nlpda command line does:
 * installs handlers for SIGINT and SIGTERM so that a run, even one waiting
 * for input, ends after the utterance being written with
 * NLPDA_INTERRUPTED; a second signal ends the process at once. Call once,
 * on the main thread, before any other thread starts. */
void nlpda_catch_interrupts(void);
/* The signal that interrupted (SIGINT or SIGTERM), or 0. Any thread. */
int nlpda_interrupt_signal(void);

/* ---- Options: what a front end is made from ---------------------------- */

typedef struct nlpda_options nlpda_options;

/* New options with the defaults: table format, the espeak-ng fallback on,
 * normalisation on, SSML detected, one job, no lexicon, no rules, messages
 * dropped. NULL when out of memory. The caller frees it. */
nlpda_options *nlpda_options_new(void);
/* Frees options made by nlpda_options_new; NULL is accepted. */
void nlpda_options_free(nlpda_options *options);

/* A lexicon file of "word<TAB>pronunciation" lines in the module's phone
 * alphabet ("#" comment lines and blank lines skipped); repeatable, later
 * files win. Read by nlpda_create, which reports a malformed line with the
 * file and line. path is copied. */
nlpda_status nlpda_options_add_lexicon_file(nlpda_options *options, const char *path);
/* One lexicon entry in memory: a word (UTF-8, no white space) and its
 * pronunciation, checked as a lexicon file's line is (by nlpda_create,
 * naming "<lexicon entries>" and the entry's number as its line). Entries
 * come after every file and win over them; a later entry for a word wins.
 * A line feed in either, or a word starting with "#", is refused here at
 * once. Both strings are copied. */
nlpda_status nlpda_options_add_lexicon_entry(nlpda_options *options, const char *word, const char *pronunciation);
/* Replacer rules "from<TAB>to" applied before the text is cut into tokens; a
 * "from" ending in "." is an abbreviation after which no utterance ends.
 * Repeatable: all apply, in the order given. Read by nlpda_create. path is
 * copied. */
nlpda_status nlpda_options_add_rules_file(nlpda_options *options, const char *path);
/* on: words no lexicon holds get espeak-ng's Danish pronunciation (default);
 * 0: they get no syllables. */
nlpda_status nlpda_options_set_fallback(nlpda_options *options, int on);
/* Whether Danish text is normalised (numbers, dates, times, money, units,
 * abbreviations read as a Danish reader says them) before the module reads
 * it. Default on; 0 is --no-normalise, the module's reading alone. */
nlpda_status nlpda_options_set_normalise(nlpda_options *options, int on);
/* always non-zero: NLPDA_INPUT_TEXT reads every text as SSML; 0 (default):
 * as SSML only a text that begins with <speak. */
nlpda_status nlpda_options_set_ssml(nlpda_options *options, int always);
nlpda_status nlpda_options_set_format(nlpda_options *options, nlpda_format format);
/* What NLPDA_FORMAT_IPA (and the "ipa" of a word in JSON) writes between
 * the phones of a word (default none) and between words (default a blank),
 * as --phone-separator and --word-separator; separator is copied. */
nlpda_status nlpda_options_set_phone_separator(nlpda_options *options, const char *separator);
nlpda_status nlpda_options_set_word_separator(nlpda_options *options, const char *separator);
/* Utterances worked on at a time, each thread with a module of its own; the
 * output is the same, in the same order, as with one. 0: one per core. At
 * most 256. Default 1. */
nlpda_status nlpda_options_set_jobs(nlpda_options *options, unsigned jobs);
/* Where the front end's messages go: warnings (no espeak-ng fallback), and
 * with verbose non-zero a report per utterance of the text passed over and
 * the notes, in input order. fn NULL (default): messages are dropped. fn is
 * called as an nlpda_output_fn, on the thread of nlpda_create or of the run. */
nlpda_status nlpda_options_set_messages(nlpda_options *options, nlpda_output_fn fn, void *user, int verbose);
/* on: nlpda_run_file draws a progress bar through the messages when the
 * process's standard error is a terminal and the file's size is known.
 * Default off. */
nlpda_status nlpda_options_set_progress(nlpda_options *options, int on);

/* ---- The front end ----------------------------------------------------- */

typedef struct nlpda_front_end nlpda_front_end;

/* Makes a front end from options (copied: they may be freed or changed
 * afterwards): reads the lexicons and rules and starts the fallback. NULL on
 * failure, with the reason in nlpda_last_error() (a lexicon line that is
 * wrong: NLPDA_ERROR_INPUT naming the file and line). The caller frees it. */
nlpda_front_end *nlpda_create(const nlpda_options *options);
/* Frees a front end and the output it holds; NULL is accepted. */
void nlpda_free(nlpda_front_end *front_end);

/* Runs the front end over length bytes of UTF-8 text (need not be
 * zero-terminated; NULL with length 0 is an empty text), cut into
 * utterances as input says. With out non-NULL, the output goes to out as it
 * is made; with out NULL, it is kept whole in the front end (read it with
 * nlpda_output). On an error the output of the utterances before it has
 * been delivered (or kept). */
nlpda_status nlpda_run(nlpda_front_end *front_end, const char *text, size_t length, nlpda_input input,
                       nlpda_output_fn out, void *user);
/* The same over a file, read a piece at a time (under NLPDA_INPUT_LINES a
 * line at a time); path NULL: standard input. Errors name the file. */
nlpda_status nlpda_run_file(nlpda_front_end *front_end, const char *path, nlpda_input input, nlpda_output_fn out,
                            void *user);
/* The output the last run kept (one with out NULL): *length bytes (UTF-8),
 * with a terminating zero after them. Owned by the front end; valid until
 * the next run on it or nlpda_free. Empty ("" and 0) before any run and
 * after a run to a callback. length may be NULL. Any thread that may use
 * the front end. */
const char *nlpda_output(const nlpda_front_end *front_end, size_t *length);

#ifdef __cplusplus
}
#endif

#endif /* NLPDA_H */
