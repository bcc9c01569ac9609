// SPDX-License-Identifier: Apache-2.0
#include "tree_decoder.h"

#include <string>

#include "lang/tree_features.h"
#include "wide_text.h"

namespace nlpda_fuzz {
namespace {

// Long enough for an alias letter run beyond the module's 1023-unit name buffer.
constexpr size_t kMaxValueUnits = 3000;

// "token", "sub", "phoneme", "break", "word", "syllable", "phone", then junk.
const char16_t *KnownTag(size_t index) {
    // The seven known tags come from functions, so the switch calls only the one that was drawn.
    // Index 8 gives an empty tag, and 9 falls to the default, which differs from the known "token"
    // only in case.
    switch (index) {
        case 0:
            return TokenTagName();
        case 1:
            return SubTagName();
        case 2:
            return PhonemeTagName();
        case 3:
            return BreakTagName();
        case 4:
            return WordTagName();
        case 5:
            return SyllableTagName();
        case 6:
            return PhoneTagName();
        case 7:
            return u"say-as";
        case 8:
            return u"";
        default:
            return u"Token";
    }
}

// The values the module compares against, then near misses.
constexpr const char16_t *kTypes[] = {nlpda::kTextType, nlpda::kDigitType, nlpda::kPuncType, u"", u"Text", u"digits"};
// The module's own tag stands twice, so two of the seven indexes give it. The near misses vary the
// region, the case and a trailing blank.
constexpr const char16_t *kLanguages[] = {nlpda::kLangTag, nlpda::kLangTag, u"en-US", u"", u"da", u"DA-DK", u"da-DK "};
// SetFeature picks the kind of value from the key's text. The last two entries match none of its
// special cases, so they get arbitrary text.
constexpr const char *kKeys[] = {nlpda::kTagKey,
                                 nlpda::kTypeKey,
                                 nlpda::kTextKey,
                                 nlpda::kAliasKey,
                                 nlpda::kPhKey,
                                 nlpda::kTimeKey,
                                 nlpda::kNameKey,
                                 nlpda::kDelayKey,
                                 nlpda::kLangKey,
                                 nlpda::kFlagKey,
                                 nlpda::kBreakKey,
                                 nlpda::kToneKey,
                                 "",
                                 "tag "};
// Taken from the array, so a new row widens the draw in SetFeature without another edit.
constexpr size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);
// Must stay one above the highest case in KnownTag, or the default there is never drawn: indexes 0
// to 8 have cases, 9 does not.
constexpr size_t kTagChoices = 10;
constexpr size_t kTypeCount = sizeof(kTypes) / sizeof(kTypes[0]);
constexpr size_t kLanguageCount = sizeof(kLanguages) / sizeof(kLanguages[0]);

// The values are the input format: reordering them makes saved inputs decode to other trees.
// kOpCount must stay last, since it bounds the draw in Step.
enum Op : uint8_t { kOpen, kClose, kSetFeature, kToken, kWord, kBreak, kSub, kPhoneme, kLanguage, kOpCount };

// Runs the decoded program with a cursor, current_, that starts at the root. Only Open and Close
// move it; the shortcuts add items below it and leave it where it was.
class Decoder {
  public:
    Decoder(FuzzInput &input, Item root) : input_(input), root_(root), current_(root) {}

    void Run(size_t max_ops) {
        // An operation that does nothing, such as a Close at the root, still counts towards
        // max_ops.
        for (size_t i = 0; i < max_ops && !input_.empty(); ++i) Step();
    }

  private:
    void Step() {
        switch (input_.Below(kOpCount)) {
            case kOpen:
                Open();
                break;
            case kClose:
                Close();
                break;
            case kSetFeature:
                SetFeature(current_);
                break;
            case kToken:
                Token();
                break;
            case kWord:
                Labelled(WordTagName(), nlpda::kNameKey);
                break;
            case kBreak:
                Labelled(BreakTagName(), nlpda::kTimeKey);
                break;
            case kSub:
                Labelled(SubTagName(), nlpda::kAliasKey);
                break;
            case kPhoneme:
                Phoneme();
                break;
            // kLanguage, the one operation without a case of its own, lands here and sets the
            // language on the cursor's item, which may be the root.
            default:
                item_set_wstring(current_, nlpda::kLangKey, kLanguages[input_.Below(kLanguageCount)]);
                break;
        }
    }

    void Open() {
        // A refused Open leaves the cursor in place, so later operations go on adding to the item
        // at the limit.
        if (depth_ >= kMaxDecodedDepth) return;
        Item daughter = item_add_daughter(current_, nullptr);
        if (daughter == nullptr) return;
        current_ = daughter;
        ++depth_;
    }

    void Close() {
        // Keeps the cursor from climbing out of the tree it was given, and depth_, which is
        // unsigned, from wrapping below zero.
        if (current_ == root_) return;
        current_ = item_parent(current_);
        --depth_;
    }

    Item Daughter() { return item_add_daughter(current_, nullptr); }

    std::u16string Text() { return WideText(input_, kMaxValueUnits); }

    void SetFeature(Item item) {
        const char *key = kKeys[input_.Below(kKeyCount)];
        // As a std::string, the key is compared by its characters; comparing the two pointers
        // would not do that.
        const std::string key_text(key);
        if (key_text == nlpda::kTagKey) {
            item_set_wstring(item, key, KnownTag(input_.Below(kTagChoices)));
        } else if (key_text == nlpda::kTypeKey) {
            item_set_wstring(item, key, kTypes[input_.Below(kTypeCount)]);
        } else if (key_text == nlpda::kLangKey) {
            item_set_wstring(item, key, kLanguages[input_.Below(kLanguageCount)]);
        } else {
            // The temporary string lives until this call returns, no longer.
            item_set_wstring(item, key, Text().c_str());
        }
    }

    // A token with a "type" and a first daughter carrying "text", as hosts make them.
    void Token() {
        Item token = Daughter();
        if (token == nullptr) return;
        item_set_wstring(token, nlpda::kTagKey, TokenTagName());
        if (!input_.OneIn(8)) item_set_wstring(token, nlpda::kTypeKey, kTypes[input_.Below(kTypeCount)]);
        // Leaves a token with no daughter at all, a shape the readers of the tree must also meet.
        if (input_.OneIn(8)) return;
        Item text = item_add_daughter(token, nullptr);
        if (text == nullptr) return;
        // Drawn before "text" is set, so if this picks the same key, the line below may write it
        // again.
        if (input_.OneIn(8)) SetFeature(text);
        if (!input_.OneIn(8)) item_set_wstring(text, nlpda::kTextKey, Text().c_str());
    }

    // An item of tag with one feature, mostly present.
    void Labelled(const char16_t *tag, const char *key) {
        Item item = Daughter();
        if (item == nullptr) return;
        item_set_wstring(item, nlpda::kTagKey, tag);
        if (!input_.OneIn(6)) item_set_wstring(item, key, Text().c_str());
        // The extra feature can hit the tag or key written above, so the item may end with another
        // tag than the one passed in.
        if (input_.OneIn(4)) SetFeature(item);
    }

    void Phoneme() {
        Item phoneme = Daughter();
        if (phoneme == nullptr) return;
        item_set_wstring(phoneme, nlpda::kTagKey, PhonemeTagName());
        if (!input_.OneIn(6)) item_set_wstring(phoneme, nlpda::kPhKey, IpaText(input_, kMaxValueUnits).c_str());
        // Gives a phoneme item without a text daughter; past this point, unlike in Token, "text"
        // is set every time.
        if (input_.OneIn(6)) return;
        Item text = item_add_daughter(phoneme, nullptr);
        if (text == nullptr) return;
        if (input_.OneIn(6)) SetFeature(text);
        item_set_wstring(text, nlpda::kTextKey, Text().c_str());
    }

    FuzzInput &input_;
    Item root_;
    Item current_;
    // Levels from root_ down to current_, zero exactly when the two are the same.
    size_t depth_ = 0;
};

}  // namespace

// The decoder lives for this call only and reads through the caller's input, so the caller goes on
// after the bytes used here.
void DecodeTree(FuzzInput &input, Item root, size_t max_ops) { Decoder(input, root).Run(max_ops); }

size_t CountItems(Item root) {
    size_t count = 0;
    // Counting begins with the first item the walk returns after root, so a root with nothing
    // below it gives 0.
    for (Item item = utt_walk_next(root, root, 1); item != nullptr; item = utt_walk_next(item, root, 1)) ++count;
    return count;
}

}  // namespace nlpda_fuzz
