// SPDX-License-Identifier: Apache-2.0
// The tag-name accessors: each hands out the library's one constant copy, the
// same pointer that item_feat_wstring gives for an interned "tag".
#include "tree_tags.h"

#include "nuv_utils.h"

extern "C" const char16_t *TokenTagName(void) { return nuv::kTokenTag; }
extern "C" const char16_t *SubTagName(void) { return nuv::kSubTag; }
extern "C" const char16_t *PhonemeTagName(void) { return nuv::kPhonemeTag; }
extern "C" const char16_t *BreakTagName(void) { return nuv::kBreakTag; }
extern "C" const char16_t *WordTagName(void) { return nuv::kWordTag; }
extern "C" const char16_t *SyllableTagName(void) { return nuv::kSyllableTag; }
extern "C" const char16_t *PhoneTagName(void) { return nuv::kPhoneTag; }
