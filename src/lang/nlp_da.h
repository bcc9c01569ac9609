/*
 * nlp_da.h - the exported entry points of libNLP_DA.so.
 *
 * These seven functions are the whole dynamic interface of the module. Each
 * runs to its end on the caller's thread and takes no lock; separate Lang
 * records may be used on separate threads at once, one Lang on one thread at
 * a time. Nothing here keeps a reference to a borrowed argument.
 */
#ifndef NLPDA_NLP_DA_H
#define NLPDA_NLP_DA_H

#include "lang.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Makes the module: host is borrowed and must outlive the Lang; dict_param is
 * handed to NLPDIC_Create; rules (borrowed, may be null) loads a replacer.
 * The Lang is owned by the caller and ended by its Destroy slot. Null when
 * host is null or the Lang cannot be allocated. Any thread. */
NLPDA_EXPORT Lang *LangCreate(HostContext *host, void *dict_param, const char *rules);

/* Length in code units of the chunk the module claims at the start of text
 * (borrowed), negated for an unclaimed stretch, 0 for nothing. Caller's thread. */
NLPDA_EXPORT int32_t DA_GetLegalLen(LangInterface *iface, const char16_t *text);

/* Length of the token at the start of text (borrowed); writes its class to
 * *type. A null text or type gives 0. Caller's thread. */
NLPDA_EXPORT int32_t DA_GetToken(LangInterface *iface, const char16_t *text, TokenType *type);

/* Adds word items under the tokens, substitutions and phoneme items of the
 * utterance root (owned by the host; the new items belong to its tree).
 * Always 0. Caller's thread. */
NLPDA_EXPORT int32_t DA_Token2Word(LangInterface *iface, Item root);

/* Marks "delay", "time" and "break" on the words of the utterance root
 * (owned by the host). Always 0. Caller's thread. */
NLPDA_EXPORT int32_t DA_Word2Phrase(LangInterface *iface, Item root);

/* Adds syllables and phones under the words of the utterance root (owned by
 * the host), asking the host's LookupPron on this thread. Always 0. */
NLPDA_EXPORT int32_t DA_Word2Phone(LangInterface *iface, Item root);

/* A converter carrying the readers "xnd", "xn", "xord", "xmonth" and the
 * say-as reader, for the narrow tag (borrowed). Owned by the caller, released
 * with HConverter_delete; null when it cannot be made. Any thread. */
NLPDA_EXPORT HConverter DA_createConverter(const char *tag);

#ifdef __cplusplus
}
#endif

#endif /* NLPDA_NLP_DA_H */
