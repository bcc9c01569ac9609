// SPDX-License-Identifier: Apache-2.0
/*
 * lang.h - the records shared between the Danish module and its host.
 *
 * HostContext is the host's; Lang and LangInterface are made by LangCreate
 * and ended by the Lang's Destroy slot. All three are plain structures of
 * machine words whose slot order the host relies on: every slot sits at its
 * index times the size of a pointer, on 32- and 64-bit targets alike.
 * Usable from C11 and C++. nlp_da.h says how a host drives the module.
 *
 * Threads: the records hold no lock. One Lang and its interfaces are used by
 * one thread at a time, and every callback of a HostContext is called on the
 * thread that called into the module; separate Lang records are independent.
 */
#ifndef NLPDA_LANG_H
#define NLPDA_LANG_H

#include <nuv_utils.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define NLPDA_EXPORT __attribute__((visibility("default")))
#else
#define NLPDA_EXPORT
#endif

/* The class of a token cut by GetToken. */
typedef int32_t TokenType;
enum {
    TOKEN_OTHER = 0,  /* characters of none of the classes below; also an empty text */
    TOKEN_DIGITS = 1, /* a run of digit_chars */
    TOKEN_PUNCT = 2,  /* one character of punct_chars or currency_chars */
    TOKEN_SPACE = 3,  /* a run of space_chars */
    TOKEN_LETTERS = 4 /* a run of Danish letters */
};

struct LangInterface;
struct Lang;

/* Pronunciation lookup, a two-call protocol per word: with a null buffer it
 * returns the pronunciation's length in bytes, the terminator not counted (0
 * or less: none); with the buffer, which has room for that length and the
 * terminator, it writes the pronunciation, zero-terminated, and its result is
 * not read. lexicon_id is the low 16 bits of OpenLexicon's result; word (the
 * word's "name", never null or empty) is borrowed for the call; the buffer
 * is the module's. pron_index, pron_count and flags are always 0, 1 and 0
 * (the first pronunciation, one, no flags); their meaning is the host's.
 * Called on the thread that runs Word2Phone; nlp_da.h gives the text's
 * format. */
typedef int32_t (*LookupPronFn)(void *user_data, uint16_t lexicon_id, const char16_t *word, char *buffer,
                                int32_t pron_index, int32_t pron_count, int32_t flags);

/* Opens the host lexicon. Called once, by LangCreate, with 18 and 1801: the
 * host's numbers for the Danish language and its lexicon, handed on as they
 * are. A result of 0 or more is the lexicon id, a negative one is failure.
 * Called on the thread that runs LangCreate. */
typedef int32_t (*OpenLexiconFn)(void *user_data, int32_t language_number, int32_t lexicon_number);

/* The host's record. Owned by the host; it must outlive the Lang made with it,
 * whose interface keeps a pointer to it. The module only reads it, on the
 * thread of the call that uses it. */
typedef struct HostContext {
    void *user_data;           /* 0: passed back to both callbacks */
    LookupPronFn LookupPron;   /* 1 */
    void *reserved;            /* 2: never read by the module */
    OpenLexiconFn OpenLexicon; /* 3 */
} HostContext;

/* Slot forms. Each entry point takes the interface it was fetched from first.
 * Texts and items are borrowed; results are described in nlp_da.h. */
typedef int32_t (*LangDestroyFn)(struct Lang *lang);
typedef int32_t (*LangReleaseFn)(struct LangInterface *iface);
typedef int32_t (*GetLegalLenFn)(struct LangInterface *iface, const char16_t *text);
typedef int32_t (*GetTokenFn)(struct LangInterface *iface, const char16_t *text, TokenType *type);
typedef int32_t (*UttStepFn)(struct LangInterface *iface, Item root);

#define NLPDA_MAX_INTERFACES 16

/* The module record. Made by LangCreate, owned by the host until it calls
 * Destroy; the Lang owns its three handles and every interface in its table.
 * The texts it points to are constant and shared by every Lang. Destroy runs
 * on the caller's thread, once, after the last call through an interface. */
typedef struct Lang {
    LangDestroyFn Destroy;                                  /* 0 */
    const char16_t *lang_code;                              /* 1: "da" */
    struct LangInterface *interfaces[NLPDA_MAX_INTERFACES]; /* 2-17 */
    int32_t interface_count;                                /* 18 */
    HNLPDIC dictionary;                                     /* 19: owned */
    HReplacer replacer;                                     /* 20: owned, may be null */
    HConverter converter;                                   /* 21: owned, may be null */
} Lang;

/* The processing interface. Made by LangCreate, owned by its Lang and ended
 * by the Lang's Destroy (its own Release frees only the record). Its
 * character sets and lang_tag are constant texts shared by every interface;
 * its handles are copies of the Lang's, not owned. Used by one thread at a
 * time, like its Lang. */
typedef struct LangInterface {
    LangReleaseFn Release;            /* 0 */
    GetLegalLenFn GetLegalLen;        /* 1 */
    GetTokenFn GetToken;              /* 2 */
    UttStepFn Token2Word;             /* 3 */
    UttStepFn Word2Phrase;            /* 4 */
    UttStepFn Word2Phone;             /* 5 */
    const char16_t *punct_chars;      /* 6 */
    const char16_t *open_punct_chars; /* 7 */
    const char16_t *long_break_chars; /* 8 */
    const char16_t *digit_chars;      /* 9 */
    const char16_t *space_chars;      /* 10 */
    const char16_t *currency_chars;   /* 11 */
    HostContext *host;                /* 12: not owned */
    int32_t lexicon_id;               /* 13 */
    const char16_t *lang_tag;         /* 14: "da-DK" */
    HNLPDIC dictionary;               /* 15: copy, not owned */
    HReplacer replacer;               /* 16: copy, not owned */
    HConverter converter;             /* 17: copy, not owned */
} LangInterface;

#ifdef __cplusplus
#define NLPDA_STATIC_ASSERT static_assert
#else
#define NLPDA_STATIC_ASSERT _Static_assert
#endif

#define NLPDA_SLOT_AT(type, field, index) \
    NLPDA_STATIC_ASSERT(offsetof(type, field) == (index) * sizeof(void *), #type "." #field " is slot " #index)

NLPDA_SLOT_AT(HostContext, user_data, 0);
NLPDA_SLOT_AT(HostContext, LookupPron, 1);
NLPDA_SLOT_AT(HostContext, reserved, 2);
NLPDA_SLOT_AT(HostContext, OpenLexicon, 3);

NLPDA_SLOT_AT(Lang, Destroy, 0);
NLPDA_SLOT_AT(Lang, lang_code, 1);
NLPDA_SLOT_AT(Lang, interfaces, 2);
NLPDA_SLOT_AT(Lang, interface_count, 18);
NLPDA_SLOT_AT(Lang, dictionary, 19);
NLPDA_SLOT_AT(Lang, replacer, 20);
NLPDA_SLOT_AT(Lang, converter, 21);
NLPDA_STATIC_ASSERT(sizeof(Lang) == 22 * sizeof(void *), "Lang has 22 slots");

NLPDA_SLOT_AT(LangInterface, Release, 0);
NLPDA_SLOT_AT(LangInterface, GetLegalLen, 1);
NLPDA_SLOT_AT(LangInterface, GetToken, 2);
NLPDA_SLOT_AT(LangInterface, Token2Word, 3);
NLPDA_SLOT_AT(LangInterface, Word2Phrase, 4);
NLPDA_SLOT_AT(LangInterface, Word2Phone, 5);
NLPDA_SLOT_AT(LangInterface, punct_chars, 6);
NLPDA_SLOT_AT(LangInterface, open_punct_chars, 7);
NLPDA_SLOT_AT(LangInterface, long_break_chars, 8);
NLPDA_SLOT_AT(LangInterface, digit_chars, 9);
NLPDA_SLOT_AT(LangInterface, space_chars, 10);
NLPDA_SLOT_AT(LangInterface, currency_chars, 11);
NLPDA_SLOT_AT(LangInterface, host, 12);
NLPDA_SLOT_AT(LangInterface, lexicon_id, 13);
NLPDA_SLOT_AT(LangInterface, lang_tag, 14);
NLPDA_SLOT_AT(LangInterface, dictionary, 15);
NLPDA_SLOT_AT(LangInterface, replacer, 16);
NLPDA_SLOT_AT(LangInterface, converter, 17);
NLPDA_STATIC_ASSERT(sizeof(LangInterface) == 18 * sizeof(void *), "LangInterface has 18 slots");

#undef NLPDA_SLOT_AT

#ifdef __cplusplus
}
#endif

#endif /* NLPDA_LANG_H */
