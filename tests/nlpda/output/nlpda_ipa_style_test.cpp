// SPDX-License-Identifier: GPL-3.0-or-later
// How a word's IPA is written for each choice of separators and marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/ipa_style.h"

namespace nlpda_tool {
namespace {

Syllable Made(std::vector<std::string> phones, std::string tone, bool apart = true) {
    Syllable syllable;
    syllable.tone = std::move(tone);
    for (const std::string &phone : phones) {
        syllable.phones += phone;
        if (apart) syllable.phone_ends.push_back(syllable.phones.size());
    }
    return syllable;
}

IpaStyle Style(std::string phone_separator, bool syllables = true, bool stress = true) {
    IpaStyle style;
    style.phone_separator = std::move(phone_separator);
    style.syllables = syllables;
    style.stress = stress;
    return style;
}

// «hunden»: ˈhuˀ.nən̚, tone 1 then 0; «ok»: ˌow.ˈkʰɛj.
TEST(IpaStyle, WritesEachChoiceOfMarksAndSeparators) {
    const std::vector<Syllable> hunden = {Made({"h", "uˀ"}, "1"), Made({"n", "ə", "n̚"}, "0")};
    const std::vector<Syllable> ok = {Made({"o", "w"}, "2"), Made({"kʰ", "ɛ", "j"}, "1")};
    const struct {
        IpaStyle style;
        const char *hunden;
        const char *ok;
    } cases[] = {
        {Style(""), "ˈhuˀ.nən̚", "ˌow.ˈkʰɛj"},
        {Style(" "), "ˈ h uˀ . n ə n̚", "ˌ o w . ˈ kʰ ɛ j"},
        {Style(" ", false), "ˈ h uˀ n ə n̚", "ˌ o w ˈ kʰ ɛ j"},
        {Style(" ", true, false), "h uˀ . n ə n̚", "o w . kʰ ɛ j"},
        {Style("|", false, false), "h|uˀ|n|ə|n̚", "o|w|kʰ|ɛ|j"},
        {Style("", false, false), "huˀnən̚", "owkʰɛj"},
    };
    for (const auto &c : cases) {
        std::string hunden_ipa = "[";
        AppendWordIpa(hunden, c.style, &hunden_ipa);
        EXPECT_EQ(hunden_ipa, std::string("[") + c.hunden) << '"' << c.style.phone_separator << '"';
        std::string ok_ipa;
        AppendWordIpa(ok, c.style, &ok_ipa);
        EXPECT_EQ(ok_ipa, c.ok) << '"' << c.style.phone_separator << '"';
    }
}

// A syllable read without its phone ends stands as one phone; a word of no
// syllables writes nothing, and an empty syllable no mark before the next.
TEST(IpaStyle, SyllablesWithoutPhoneEnds) {
    std::string ipa;
    AppendWordIpa(std::vector<Syllable>{Made({"h", "uˀ"}, "1", false), Made({"n", "ə"}, "0")}, Style(" "), &ipa);
    EXPECT_EQ(ipa, "ˈ huˀ . n ə");
    ipa.clear();
    AppendWordIpa({}, Style(" "), &ipa);
    EXPECT_EQ(ipa, "");
    AppendWordIpa(std::vector<Syllable>{Made({}, "0"), Made({"a"}, "0")}, Style(""), &ipa);
    EXPECT_EQ(ipa, "a");
}

}  // namespace
}  // namespace nlpda_tool
