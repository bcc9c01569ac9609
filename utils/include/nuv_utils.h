// SPDX-License-Identifier: Apache-2.0
/*
 * nuv_utils.h - the platform utility library (libUtils.so).
 *
 * Memory, strings, the growable narrow string CStr, the utterance tree, IPA
 * classes, phoneme-markup words, the dictionary, the text replacer, the number
 * converter framework and SayAsCardinal.
 *
 * Usable from C11 and C++. Wide text is zero-terminated char16_t (UTF-16 code
 * units), narrow text is zero-terminated char. Lengths and positions count
 * code units (wide) or bytes (narrow).
 *
 * Threads: every function may run on any thread. Separate objects (trees,
 * strings, converters, replacers, dictionaries) are independent; one object is
 * never used by two threads at once without the caller's own lock. The only
 * process-wide state is the allocation counter and its test-only failure
 * switch, both atomic.
 *
 * Ownership is stated above every declaration. "Borrowed" means the library
 * keeps no reference after the call returns; "owned by X" means X frees it.
 */
#ifndef NUV_UTILS_H
#define NUV_UTILS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#else
#include <uchar.h>
#endif

#if defined(__GNUC__)
#define NUV_API __attribute__((visibility("default")))
#else
#define NUV_API
#endif

/* Result codes shared by the library's calls. */
#define NUV_OK 0
#define NUV_ERR_FAIL (-1)       /* invalid argument, parse failure or no memory */
#define NUV_ERR_NOT_FOUND (-12) /* the converter knows no reader of that name */

/* ------------------------------------------------------------------------ */
/* Memory                                                                   */
/* ------------------------------------------------------------------------ */

/* Zero-filled block of `bytes` bytes (at least one byte for 0), or null.
 * Owned by the caller, released with nuv_free. Counts one allocation. */
NUV_API void *nuv_safe_calloc(size_t bytes);

/* Releases a block from nuv_safe_calloc; null is accepted. */
NUV_API void nuv_free(void *block);

/* Test-only switch: the n-th allocation from now (1 = the next) fails and
 * returns null; 0 turns the switch off. Applies to every allocation the
 * library makes (CStr, tree arenas, converter, replacer, dictionary). */
NUV_API void nuv_fail_allocation(unsigned long n);

/* Allocations made so far by the whole process through this library. */
NUV_API unsigned long nuv_allocation_count(void);

/* Blocks allocated and not yet freed, process-wide. */
NUV_API long nuv_live_blocks(void);

/* ------------------------------------------------------------------------ */
/* Strings (borrowed arguments)                                             */
/* ------------------------------------------------------------------------ */

/* Bytes before the terminator; 0 for null. */
NUV_API size_t nuv_strlen(const char *s);
/* Units before the terminator; 0 for null. */
NUV_API size_t nuv_wcslen(const char16_t *s);
/* 0 exactly when equal; a null operand is unequal to everything. */
NUV_API int nuv_strcmp(const char *a, const char *b);
/* 0 exactly when equal; a null operand is unequal to everything. */
NUV_API int nuv_wcscmp(const char16_t *a, const char16_t *b);
/* The position of c in set, or null. The terminator is never a member:
 * nuv_strchr(set, 0) is null. A null set holds nothing. */
NUV_API const char *nuv_strchr(const char *set, int c);
/* As nuv_strchr, for wide text. */
NUV_API const char16_t *nuv_wcschr(const char16_t *set, char16_t c);
/* Copies src with its terminator into dst (which must have room); returns dst. */
NUV_API char16_t *nuv_wcscpy(char16_t *dst, const char16_t *src);
/* Copies exactly n units, writes no terminator; returns dst. Units past the
 * end of a shorter src (null is empty) are written as zeros; src is not read
 * past its terminator. */
NUV_API char16_t *nuv_wcsncpy(char16_t *dst, const char16_t *src, size_t n);
/* As C's atoi: leading white space, an optional sign, then decimal digits.
 * Saturates at INT_MIN/INT_MAX; null gives 0. */
NUV_API int nuv_atoi(const char *s);

/* ------------------------------------------------------------------------ */
/* CStr: growable narrow string                                             */
/* ------------------------------------------------------------------------ */

typedef struct NuvCStr *CStr;

/* New empty string with room for `capacity` bytes; null when out of memory.
 * Appends that fit the room allocate nothing; one that does not makes the
 * room larger. Owned by the caller, released with CStrDestroy. */
NUV_API CStr CStrCreate(size_t capacity);
/* Releases s; null is accepted. */
NUV_API void CStrDestroy(CStr s);
/* Appends the bytes of word (borrowed; it may be the string's own contents).
 * 0, or NUV_ERR_FAIL on a null argument or when the string cannot grow (it
 * then keeps its old contents). */
NUV_API int CStrAppend(CStr s, const char *word);
/* Appends one byte (0 is refused). 0 or NUV_ERR_FAIL. */
NUV_API int CStrAppendC(CStr s, char c);
/* Length in bytes; 0 for null. */
NUV_API size_t CStrLength(CStr s);
/* Last byte, or 0 when empty or null. */
NUV_API char CStrLastC(CStr s);
/* Contents, zero-terminated, owned by s and valid until s changes; "" for null. */
NUV_API const char *CStrStr(CStr s);
/* Cuts the string at pos (pos at or past the end changes nothing). 0 or NUV_ERR_FAIL for null. */
NUV_API int CStrErase(CStr s, size_t pos);

/* ------------------------------------------------------------------------ */
/* Utterance tree                                                           */
/* ------------------------------------------------------------------------ */

/* A node of an utterance tree. Every item belongs to the tree of its root and
 * lives until utt_free(root); items are never freed one by one. */
typedef struct NuvItem *Item;

/* Wide tag names as found in "tag"; constant, never freed:
 * "token", "sub", "phoneme", "break", "word", "syllable", "phone". */
NUV_API const char16_t *TokenTagName(void);
NUV_API const char16_t *SubTagName(void);
NUV_API const char16_t *PhonemeTagName(void);
NUV_API const char16_t *BreakTagName(void);
NUV_API const char16_t *WordTagName(void);
NUV_API const char16_t *SyllableTagName(void);
NUV_API const char16_t *PhoneTagName(void);

/* A new utterance root with no features; null when out of memory. The tree is
 * owned by the caller and released whole with utt_free. */
NUV_API Item utt_create(void);
/* Releases the whole tree of root (every item made under it); null accepted.
 * Only a root may be passed. */
NUV_API void utt_free(Item root);

/* Walks in document order (preorder: an item before its daughters) within
 * scope's subtree. The scope itself is never returned; the first call passes
 * scope as item. Returns null at the end. Daughters added during a walk are
 * visited where they stand. `flag` is accepted (1) and has no other meaning.
 * utt_walk_prev is the exact reverse of utt_walk_next. */
NUV_API Item utt_walk_next(Item item, Item scope, int flag);
NUV_API Item utt_walk_prev(Item item, Item scope, int flag);
/* As above, skipping items whose "tag" does not equal tag. */
NUV_API Item utt_walk_next_tag(Item item, Item scope, int flag, const char16_t *tag);
NUV_API Item utt_walk_prev_tag(Item item, Item scope, int flag, const char16_t *tag);

/* First daughter, or null. */
NUV_API Item item_daughter(Item item);
/* Last daughter, or null. */
NUV_API Item item_last_daughter(Item item);
/* Next sibling, or null. */
NUV_API Item item_next(Item item);
/* Previous sibling, or null. */
NUV_API Item item_prev(Item item);
/* Parent, or null for a root. */
NUV_API Item item_parent(Item item);
/* A new empty item after parent's existing daughters; null when out of memory
 * or parent is null. `reserved` is ignored (pass null). Owned by the tree. */
NUV_API Item item_add_daughter(Item parent, Item reserved);

/* The value of feature key, owned by the tree; null when absent. It stays at
 * its address with its text until that feature is set again or the tree is
 * freed: setting other features and adding items do not move it. Nothing
 * else is promised of addresses: equal values may or may not share one. */
NUV_API const char16_t *item_feat_wstring(Item item, const char *key);
/* Nonzero when the item has the feature. */
NUV_API int item_feat_present(Item item, const char *key);
/* Stores a copy of value under a copy of key, replacing an earlier value. A
 * null item, key or value sets nothing. 0, or NUV_ERR_FAIL (nothing changed). */
NUV_API int item_set_wstring(Item item, const char *key, const char16_t *value);
/* Number of features, and the i-th key and value in the order first set
 * (null past the end). Owned by the tree. */
NUV_API size_t item_feat_count(Item item);
NUV_API const char *item_feat_key(Item item, size_t i);
NUV_API const char16_t *item_feat_value(Item item, size_t i);

/* Nonzero when the item's own key feature, or else that of its nearest
 * ancestor that has one, equals value exactly. */
NUV_API int IsHasInheritAtt(Item item, const char *key, const char16_t *value);

/* ------------------------------------------------------------------------ */
/* Phonetics                                                                */
/* ------------------------------------------------------------------------ */

/* IPA classes of one code unit (the first of a phone name), by the letters
 * of the IPA chart: vowels i y ɨ ʉ ɯ u ɪ ʏ ʊ e ø ɘ ɵ ɤ o ə ɛ œ ɜ ɞ ʌ ɔ æ ɐ a
 * ɶ ɑ ɒ; approximants ʋ ɹ ɻ j ɰ w ɥ l ɭ ʎ ʟ; nasals m ɱ n ɳ ɲ ŋ ɴ. */
NUV_API int IsIPAVowel(char16_t unit);
NUV_API int IsIPAApproximant(char16_t unit);
NUV_API int IsIPANasal(char16_t unit);
/* Voiced: the first unit is a vowel, approximant or nasal above, or a voiced
 * plosive, fricative, trill, tap or flap (b d ɖ ɟ ɡ g ɢ β v ð z ʒ ʐ ʝ ɣ ʁ ʕ ɦ
 * r ʀ ɾ ɽ ɺ), and the whole zero-terminated name holds no U+0325 or U+030A.
 * Null gives 0. */
NUV_API int IsIPAVoiced(const char16_t *name);

/* Gives word syllable items and phone items (with "name") from the IPA text
 * ph (borrowed): a phone is a base character (a surrogate pair counts as one)
 * with its following combining marks (U+0300-U+036F) and modifier letters
 * (U+02B0-U+02FF but ˈ ˌ), and a mark with no base before it is a phone of
 * its own; "." and white space (the Unicode White_Space characters) end a
 * syllable; ˈ and ˌ start one and give it "tone" "1" / "2"; other syllables
 * get "0". Null or empty ph adds nothing. 0, or NUV_ERR_FAIL. */
NUV_API int CreatePhonemeWord(Item word, const char16_t *ph);

/* ------------------------------------------------------------------------ */
/* Dictionary                                                               */
/* ------------------------------------------------------------------------ */

typedef struct NuvDictionary *HNLPDIC;

/* A dictionary for the host's opaque parameter; null when out of memory.
 * Owned by the caller, released with NLPDIC_Destroy. */
NUV_API HNLPDIC NLPDIC_Create(void *parameter);
/* Releases the dictionary; null accepted. */
NUV_API void NLPDIC_Destroy(HNLPDIC dictionary);
/* The parameter it was made with. */
NUV_API void *NLPDIC_Parameter(HNLPDIC dictionary);

/* ------------------------------------------------------------------------ */
/* Replacer: whole-word literal text replacement                            */
/* ------------------------------------------------------------------------ */

typedef struct NuvReplacer *HReplacer;

/* A replacer without rules; null when out of memory. Owned by the caller,
 * released with HReplacer_delete. */
NUV_API HReplacer HReplacer_create(void);
/* Loads rules (borrowed, UTF-8, `length` bytes, need not be terminated; a
 * NUL byte ends them early; a leading byte-order mark is skipped): one rule
 * a line, "from<TAB>to", a CR before the line feed dropped; '#' starts a
 * comment line; lines of blanks and TABs only are allowed. A line is
 * malformed when it has no TAB or more than one, an empty from, or text that
 * is not well-formed UTF-8. Returns 0; the 1-based number of the first
 * malformed line (the lines before it stay loaded); or NUV_ERR_FAIL for a
 * null argument or no memory. */
NUV_API int HReplacer_addRuleSet(HReplacer replacer, const char *rules, size_t length);
/* Releases the replacer; null accepted. */
NUV_API void HReplacer_delete(HReplacer replacer);
/* Applies the rules to text (borrowed): every whole-word occurrence of a
 * rule's "from", leftmost first and the longest "from" winning at one
 * position (the later rule of equal ones), is replaced by its "to", and the
 * text after it is read on from there. Whole word: where from begins with a
 * letter or digit, the unit before it is none; where it ends with one, the
 * unit after it is none (letters and digits: ASCII ones and U+00C0-U+024F
 * but × and ÷). Returns a new wide text owned by the caller (nuv_free), or
 * null when out of memory or an argument is null. */
NUV_API char16_t *HReplacer_apply(HReplacer replacer, const char16_t *text);

/* ------------------------------------------------------------------------ */
/* Converter framework                                                      */
/* ------------------------------------------------------------------------ */

typedef struct NuvConverter *HConverter;

/* A named reader: appends the reading of text to out; 0 or an error code. */
typedef int (*HConverterReader)(const char *text, CStr out);
/* The say-as reader: text, out, type, first and second separator. */
typedef int (*HConverterSayAsReader)(const char *text, CStr out, const char *type, const char *sep1, const char *sep2);

/* A converter for the narrow language tag (copied); null when out of memory
 * or tag is null. Owned by the caller, released with HConverter_delete. */
NUV_API HConverter HConverter_create(const char *tag);
/* Adds reader under a copy of name; a later name equal to an earlier one
 * replaces it. 0 or NUV_ERR_FAIL. */
NUV_API int HConverter_add(HConverter converter, const char *name, HConverterReader reader);
/* Sets the say-as reader. 0 or NUV_ERR_FAIL. */
NUV_API int HConverter_setSayAs(HConverter converter, HConverterSayAsReader reader);
/* Releases the converter; null accepted. */
NUV_API void HConverter_delete(HConverter converter);
/* The tag the converter was made with; owned by it. */
NUV_API const char *HConverter_tag(HConverter converter);
/* Runs the reader called name on text into out (both borrowed) and returns
 * its result; NUV_ERR_NOT_FOUND for an unknown name, NUV_ERR_FAIL for a null
 * converter or name. text and out are passed on as given, null included. */
NUV_API int HConverter_read(HConverter converter, const char *name, const char *text, CStr out);
/* Runs the say-as reader; NUV_ERR_NOT_FOUND when none is set. */
NUV_API int HConverter_sayAs(HConverter converter, const char *type, const char *text, const char *sep1,
                             const char *sep2, CStr out);

/* Splits a number text into sign, integer part and fraction part: each
 * caller-owned CStr is emptied, then filled. sep1 is the decimal separator, sep2
 * the group separator (strings, possibly several bytes; a null or empty one
 * never matches; where both match, the longer counts, sep1 on a tie). Leading
 * and trailing spaces are allowed; an optional "+" or "-" comes first and goes to sign;
 * then digits and sep2 occurrences (dropped) form the integer part; then
 * optionally one sep1 and the digits after it form the fraction part. Any
 * other character, a sign not first, or a second sep1 gives NUV_ERR_FAIL with
 * all three parts left empty. "-" alone gives sign "-", empty parts, 0. */
NUV_API int SayAsCardinal(const char *text, const char *sep1, const char *sep2, CStr sign, CStr integer, CStr fraction);

#ifdef __cplusplus
}
#endif

#endif /* NUV_UTILS_H */
