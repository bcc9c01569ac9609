// The pronunciation field reader without its fast way, kept for the tests as
// the plain reference the module's reader is held to: every field is
// measured and handed to InterpretField.
#pragma once

#include <cstddef>

#include "pron/field_scan.h"
#include "pron/phone_classes.h"
#include "pron/phone_field.h"
#include "pron/phone_list.h"

namespace nlpda_test {

inline void ScanFieldByField(const char *pron, nlpda::PhoneList &list, nlpda::PhoneClasses &classes) {
    if (pron == nullptr) return;
    namespace fs = nlpda::field_scan;
    for (const char *at = fs::SkipSeparators(pron); *at != '\0'; at = fs::SkipSeparators(at)) {
        const char *end = fs::EndOfField(at);
        nlpda::InterpretField(nlpda::FieldView{at, static_cast<size_t>(end - at)}, list, classes);
        at = end;
    }
}

}  // namespace nlpda_test
