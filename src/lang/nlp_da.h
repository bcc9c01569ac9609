// SPDX-License-Identifier: Apache-2.0
/*
 * nlp_da.h - libNLP_DA.so, the Danish (da-DK) language module of a
 * text-to-speech front end.
 *
 * The module cuts Danish text into chunks and typed tokens, and turns an
 * utterance tree that the host builds with the utility library (libUtils.so,
 * nuv_utils.h) into words, phrase breaks, syllables with tones and phones in
 * IPA. It keeps no files, threads or global state of its own; everything it
 * makes goes into the host's tree.
 *
 * USAGE
 *
 *   #include <nlp_da/nlp_da.h>
 *
 *   static int32_t open_lexicon(void *user_data, int32_t language_number,
 *                               int32_t lexicon_number) {
 *       return 0;                       // the lexicon id; negative: failure
 *   }
 *   static int32_t lookup_pron(void *user_data, uint16_t lexicon_id,
 *                              const char16_t *word, char *buffer,
 *                              int32_t pron_index, int32_t pron_count,
 *                              int32_t flags) {
 *       const char *pron = find(word);  // e.g. "h a:2 n ! -d @ n", or NULL
 *       if (pron == NULL) return 0;
 *       if (buffer != NULL) strcpy(buffer, pron);
 *       return (int32_t)strlen(pron);   // bytes, the terminator not counted
 *   }
 *
 *   HostContext host = {.user_data = my_state, .LookupPron = lookup_pron,
 *                       .OpenLexicon = open_lexicon};
 *   Lang *lang = LangCreate(&host, dict_param, NULL);  // NULL: no replacer rules
 *   if (lang == NULL || lang->interface_count == 0) { ... fail ... }
 *   LangInterface *da = lang->interfaces[0];
 *
 *   int32_t chunk = da->GetLegalLen(da, text);  // 1. how much text to take
 *   TokenType type;
 *   int32_t length = da->GetToken(da, text, &type);  // 2. one token of it
 *
 *   // ... build the utterance tree of the chunk (below), then in this order:
 *   da->Token2Word(da, root);   // 3. words
 *   da->Word2Phrase(da, root);  // 4. phrase breaks
 *   da->Word2Phone(da, root);   // 5. syllables and phones
 *
 *   lang->Destroy(lang);
 *
 * The five steps can also be called by their exported names (DA_GetLegalLen,
 * ...); each takes the interface first. Wide text is zero-terminated UTF-16
 * (char16_t); every length and position counts code units, never the
 * terminator.
 *
 * THE TREE A HOST BUILDS
 *
 * Items and features are made with the utility library; feature keys are
 * narrow, values wide. A tree step works on the items whose own or inherited
 * "xml:lang" is exactly "da-DK" (the interface's lang_tag), so set it on the
 * root:
 *
 *   root                     "xml:lang" = "da-DK"
 *     token                  "tag" = TokenTagName(), "type" = "text", "digit" or "punc"
 *       (first daughter)     "text" = the token's text, e.g. "Kom", "3", "?"
 *     sub                    "tag" = SubTagName(), "alias" = the text to say
 *     phoneme                "tag" = PhonemeTagName(), "ph" = the pronunciation,
 *       (first daughter)       "text" = the written form
 *     break                  "tag" = BreakTagName(), "time" (optional)
 *
 * Tokens of other kinds (blanks, symbols) may be left out or given another
 * "type"; only "text", "digit" and "punc" are acted on.
 *
 * WHAT EACH STEP READS AND WRITES
 *
 *   1. GetLegalLen(iface, text): reads text and the interface's character
 *      sets. Returns the length of the chunk the module claims from the start
 *      of text (a word start up to the first character of no known class),
 *      the negated length of a stretch it does not claim, or 0 for an empty
 *      or null text.
 *   2. GetToken(iface, text, &type): returns the length of the token at the
 *      start of text and writes its class to type (TokenType, lang.h): a run
 *      of letters, digits or blanks, one punctuation mark or currency sign,
 *      or a run of other characters. 0 and TOKEN_OTHER for an empty text.
 *   3. Token2Word(iface, root): reads tokens' "type" and first-daughter
 *      "text", "alias", phoneme items and "xml:lang". Adds word items
 *      ("tag" = WordTagName(), "name" = the word) under the Danish items: one
 *      per "text" token, one per digit of a "digit" token, named as the digit
 *      is read ("3": "tre"), one per letter run of a substitution's alias,
 *      one per phoneme item. A "?" token gets "flag" = "question", and so
 *      does every word before it in the utterance that exists by then.
 *   4. Word2Phrase(iface, root): reads the words' "name", break items'
 *      "time", "punc" tokens' text and "xml:lang". Sets on words "delay" =
 *      "break" (a break item follows), "long" or "short" (punctuation
 *      follows, or a long stretch without a pause is split; the last word is
 *      always "long"), "time" (copied from the break), and "break" = "1" on
 *      every Danish word.
 *   5. Word2Phone(iface, root): reads the words' "name", a phoneme parent's
 *      "ph" and "xml:lang", and asks the host's LookupPron for each Danish
 *      word outside phoneme markup. Adds under each such word its syllables
 *      ("tag" = SyllableTagName(), "tone" = "0", "1" or "2") with their phones
 *      ("tag" = PhoneTagName(), "name" = the IPA name, ˀ for stød, and the
 *      coda mark U+031A on l m n ŋ ʁ after the syllable's vowel). A word of
 *      phoneme markup is built by the library's CreatePhonemeWord from "ph".
 *      A word the lexicon does not know gets nothing.
 *   Steps 3 to 5 always return 0; a step passes over an item it cannot use.
 *
 * THE HOST'S TWO CALLBACKS (HostContext, lang.h)
 *
 *   OpenLexicon(user_data, language_number, lexicon_number) is called once,
 *   by LangCreate, with (HostContext.user_data, 18, 1801): the host's numbers
 *   for Danish and its lexicon, which the module passes on unchanged. A
 *   result of 0 or more is the lexicon id handed back to LookupPron; a
 *   negative result makes LangCreate return a Lang with interface_count 0.
 *
 *   LookupPron is called by Word2Phone, twice for a word the lexicon knows
 *   and once for one it does not:
 *     user_data    HostContext.user_data.
 *     lexicon_id   the low 16 bits of the OpenLexicon result.
 *     word         the word's "name": zero-terminated UTF-16, never null or
 *                  empty, borrowed for the call.
 *     buffer       NULL on the first call. On the second, the module's
 *                  buffer, with room for the announced length plus the
 *                  terminator.
 *     pron_index, pron_count, flags
 *                  always 0, 1 and 0: the word's first pronunciation, one of
 *                  them, no flags. Their meaning is the host's.
 *   The first call returns the pronunciation's length in bytes, the
 *   terminator NOT counted; 0 or less means the lexicon has none. The second
 *   call writes the pronunciation and a terminating zero into buffer; its
 *   result is not read, and the module reads no more than the announced
 *   length. The pronunciation is ASCII: phone symbols (the alphabet of the
 *   phone table) separated by blanks, tabs, line ends, "-" or "|", each
 *   phone optionally followed by a tone digit, and "!" for stød on the phone
 *   before it: "h a:2 n ! -d @ n".
 *
 * OWNERSHIP
 *
 *   The host owns the HostContext, which must outlive the Lang made with it,
 *   and the utterance tree with every item the module adds to it. The Lang
 *   is the caller's until its Destroy slot ends it; the Lang owns its
 *   interfaces and its dictionary, replacer and converter handles (the
 *   interface's copies are not owned). Texts and items passed in are
 *   borrowed for the call; the module keeps no reference to them. The
 *   converter DA_createConverter returns is the caller's.
 *
 * THREADS
 *
 *   The module starts no thread, takes no lock and has no global mutable
 *   state. Every call runs to its end on the caller's thread, the host's
 *   callbacks included. One Lang and its interface are used by one thread
 *   at a time; separate Lang records may be made and used on separate
 *   threads at once, as far as the utility library allows.
 */
#ifndef NLPDA_NLP_DA_H
#define NLPDA_NLP_DA_H

#include "lang.h"

/* The module's version, the same as the project's. */
#define NLP_DA_VERSION_MAJOR 0
#define NLP_DA_VERSION_MINOR 1
#define NLP_DA_VERSION_PATCH 0
#define NLP_DA_VERSION "0.1.0"

#ifdef __cplusplus
extern "C" {
#endif

/* Makes the module: host is borrowed and must outlive the Lang; dict_param is
 * handed unchanged to NLPDIC_Create; rules (borrowed, may be null) is the
 * replacer's rule-set text. Calls host->OpenLexicon once. The Lang is owned
 * by the caller and ended by its Destroy slot; it holds one interface
 * (interface_count 1), or none when the interface cannot be made or the
 * lexicon does not open. Null when host is null or the Lang cannot be
 * allocated. Caller's thread. */
NLPDA_EXPORT Lang *LangCreate(HostContext *host, void *dict_param, const char *rules);

/* Step 1: length in code units of the chunk the module claims at the start
 * of text (borrowed), negated for an unclaimed stretch, 0 for nothing or a
 * null interface or text. Caller's thread. */
NLPDA_EXPORT int32_t DA_GetLegalLen(LangInterface *iface, const char16_t *text);

/* Step 2: length in code units of the token at the start of text (borrowed);
 * writes its class to *type. A null text gives 0 and TOKEN_OTHER, a null
 * type 0. Caller's thread. */
NLPDA_EXPORT int32_t DA_GetToken(LangInterface *iface, const char16_t *text, TokenType *type);

/* Step 3: adds word items under the tokens, substitutions and phoneme items
 * of the utterance root (owned by the host; the new items belong to its
 * tree). Always 0. Caller's thread. */
NLPDA_EXPORT int32_t DA_Token2Word(LangInterface *iface, Item root);

/* Step 4: marks "delay", "time" and "break" on the words of the utterance
 * root (owned by the host). Always 0. Caller's thread. */
NLPDA_EXPORT int32_t DA_Word2Phrase(LangInterface *iface, Item root);

/* Step 5: adds syllables and phones under the words of the utterance root
 * (owned by the host), asking the host's LookupPron on this thread. Always
 * 0. */
NLPDA_EXPORT int32_t DA_Word2Phone(LangInterface *iface, Item root);

/* A converter carrying the readers "xnd", "xn", "xord", "xmonth" and the
 * say-as reader ("cardinal", "ordinal", "digits", "characters"), for the
 * narrow tag (borrowed). Owned by the caller, released with
 * HConverter_delete; null when it cannot be made. Caller's thread. */
NLPDA_EXPORT HConverter DA_createConverter(const char *tag);

#ifdef __cplusplus
}
#endif

#endif /* NLPDA_NLP_DA_H */
