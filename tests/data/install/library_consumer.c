// SPDX-License-Identifier: Apache-2.0
/* A program over nlpda.h: the whole front end from text to IPA, with a word
 * of its own given in memory. C11 only. */
#include <nlpda.h>
#include <stdio.h>
#include <string.h>

static int print(void *user, const char *bytes, size_t length) {
    fwrite(bytes, 1, length, (FILE *)user);
    return 0;
}

int main(int argc, char **argv) {
    const char *text = argc > 1 ? argv[1] : "Kom du 3. maj?";
    nlpda_options *options = nlpda_options_new();
    nlpda_options_set_format(options, NLPDA_FORMAT_IPA);
    nlpda_options_add_lexicon_entry(options, "maj", "m A1 j !");
    nlpda_front_end *front_end = nlpda_create(options);
    nlpda_options_free(options);
    if (front_end == NULL) {
        fprintf(stderr, "nlpda: %s\n", nlpda_last_error()->message);
        return 1;
    }
    printf("libnlpda %s\n", nlpda_version());
    nlpda_status status = nlpda_run(front_end, text, strlen(text), NLPDA_INPUT_LINES, print, stdout);
    if (status != NLPDA_OK) fprintf(stderr, "nlpda: %s\n", nlpda_last_error()->message);
    nlpda_free(front_end);
    return status == NLPDA_OK ? 0 : 1;
}
