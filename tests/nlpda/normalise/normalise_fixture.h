// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of the normaliser: one made over the real module's converter
// and letter class, and its output as UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "module/module_host.h"
#include "normalise/normaliser.h"
#include "text/spanned_text.h"
#include "text/utf.h"

namespace nlpda_test {

class NormaliseTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        host_ = nlpda_tool::ModuleHost::Create(nullptr, nullptr, &error);
        ASSERT_TRUE(host_) << error;
        normaliser_ = std::make_unique<nlpda_tool::normalise::Normaliser>(host_->iface(), host_->converter());
    }

    static nlpda_tool::SpannedText Spanned(const std::string &utf8) {
        std::u16string units;
        EXPECT_TRUE(nlpda_tool::DecodeUtf8(utf8, &units, nullptr)) << utf8;
        return nlpda_tool::MakeSpannedText(std::move(units), 0);
    }

    // What the normaliser makes of the text, as UTF-8 (the text itself when
    // it changes nothing). Running text is read a stretch at a time; what it
    // makes must be what reading the whole text makes.
    std::string Say(const std::string &utf8,
                    nlpda_tool::normalise::PassMode mode = nlpda_tool::normalise::PassMode::kText) {
        const nlpda_tool::SpannedText in = Spanned(utf8);
        const bool changed = normaliser_->Normalise(in, &out_, mode);
        if (mode == nlpda_tool::normalise::PassMode::kText) {
            nlpda_tool::normalise::NormalisedText whole;
            EXPECT_EQ(normaliser_->NormaliseEveryPiece(in, &whole), changed) << utf8;
            EXPECT_EQ(whole.notes, out_.notes) << utf8;
            if (changed) {
                EXPECT_TRUE(nlpda_tool::normalise::SameNormalised(whole, out_)) << utf8;
            }
        }
        if (!changed) return utf8;
        return nlpda_tool::EncodeUtf8(out_.text.text);
    }

    std::unique_ptr<nlpda_tool::ModuleHost> host_;
    std::unique_ptr<nlpda_tool::normalise::Normaliser> normaliser_;
    nlpda_tool::normalise::NormalisedText out_;
};

}  // namespace nlpda_test
