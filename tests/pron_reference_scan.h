// SPDX-License-Identifier: Apache-2.0
// The pronunciation field reader without its fast way, kept for the tests as
// the plain reference the module's reader is held to: every field is cut at
// the separators (found with nuv_strchr) and handed to InterpretField.
#pragma once

#include <nuv_utils.h>

#include <cstddef>

#include "pron/field_scan.h"
#include "pron/phone_classes.h"
#include "pron/phone_list.h"
#include "pron/phone_marks.h"

namespace nlpda_test {

inline bool EndsReferenceField(char c) { return c == '\0' || nuv_strchr(nlpda::kFieldSeparators, c) != nullptr; }

inline void ScanFieldByField(const char *pron, nlpda::PhoneList &list, nlpda::PhoneClasses &classes) {
    if (pron == nullptr) return;
    for (const char *at = pron; *at != '\0';) {
        if (EndsReferenceField(*at)) {
            ++at;
            continue;
        }
        const char *end = at;
        while (!EndsReferenceField(*end)) ++end;
        nlpda::InterpretField(nlpda::FieldView{at, static_cast<size_t>(end - at)}, list, classes);
        at = end;
    }
}

}  // namespace nlpda_test
