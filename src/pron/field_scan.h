// Cuts a pronunciation text into its fields.
#pragma once

#include "pron/phone_classes.h"
#include "pron/phone_list.h"

namespace nlpda {

// Reads every field of pron (fields are runs of bytes that are not
// separators) into list, in order, asking classes which phones are vowels.
// A null pron reads nothing.
void ScanPronunciation(const char *pron, PhoneList &list, PhoneClasses &classes);

// The same, every field measured and handed to InterpretField: the way
// ScanPronunciation takes for all but its short fields, kept whole so that
// the two can be compared.
void ScanPronunciationFieldByField(const char *pron, PhoneList &list, PhoneClasses &classes);

}  // namespace nlpda
