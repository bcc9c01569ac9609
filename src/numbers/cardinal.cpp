// SPDX-License-Identifier: Apache-2.0
#include "numbers/cardinal.h"

namespace nlpda {

namespace {

// The groups are left empty (count 0), so a caller has to test finished before it reads them.
NumberReading Finished(int result) { return {true, result, {}}; }

// The terminator is not '0', so the scan stops inside the string: "007" gives "7", and "000" gives
// the empty string, which StartNumberReading takes as the sign of zero.
const char *SkipLeadingZeros(const char *digits) {
    while (*digits == '0') ++digits;
    return digits;
}

bool AllDigits(const char *text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (!IsAsciiDigit(text[i])) return false;
    }
    return true;
}

// Callers pass at most kGroupDigits digits, which keeps the value within 0..999 and far from
// overflow: "234" builds up as 2, 23, 234.
int ValueOfDigits(const char *digits, std::size_t length) {
    int value = 0;
    for (std::size_t i = 0; i < length; ++i) value = value * 10 + DigitValue(digits[i]);
    return value;
}

// Appends the reading of one group's value 1..999 and a blank, then, when
// scale is 1..4, the cardinal scale word ("tusind", "milion", "milliard",
// "billion") and a blank.
void ReadScaledGroup(int value, int scale, CStr out) {
    ReadBelowThousand(value, out);
    CStrAppendC(out, kBlank);
    // The last group has scale 0 and ends here with just its blank; the upper bound keeps the
    // index inside ScaleWords.
    if (scale < 1 || scale >= static_cast<int>(kScaleWordRows)) return;
    CStrAppend(out, ScaleWords[scale]);
    CStrAppendC(out, kBlank);
}

}  // namespace

// ---------------------------------------------------------------- readers

int ReadDigits(const char *text, CStr out) {
    if (IsNullOrEmpty(text) || out == nullptr) return kInvalidArgument;
    for (const char *p = text; *p != '\0'; ++p) {
        if (!IsAsciiDigit(*p)) continue;
        AppendSeparatingBlank(out);
        CStrAppend(out, UnitWords[DigitValue(*p)]);
    }
    return kReadOk;
}

// Every group that is not 0 reads as its value and its scale word; the blank
// the last of them leaves then goes.
int ReadCardinal(const char *text, CStr out) {
    const NumberReading reading = StartNumberReading(text, out);
    if (reading.finished) return reading.result;
    // Taken before anything is written, so that the final trim can tell this reading's blank from
    // text already in out.
    const std::size_t start = CStrLength(out);
    ReadScaledGroups(reading.groups, reading.groups.count, out);
    RemoveOwnFinalBlank(out, start);
    return kReadOk;
}

// ---------------------------------------------------------------- digits and groups

long KeepDigits(const char *text, CStr scratch) {
    if (text != nullptr) {
        for (const char *p = text; *p != '\0'; ++p) {
            if (IsAsciiDigit(*p) && CStrAppendC(scratch, *p) != 0) return -1;
        }
    }
    return static_cast<long>(CStrLength(scratch));
}

DigitGroups SplitGroups(const char *digits) {
    DigitGroups groups{};
    const std::size_t length = nuv_strlen(digits);
    if (length > kMaxGroupedDigits || !AllDigits(digits, length)) return groups;
    // The leading group takes the odd digits so that the rest fall into full threes: "1234567" has
    // 7 % 3 = 1 and gives 1, 234, 567. A length divisible by three has no short group.
    const std::size_t first = length % kGroupDigits;
    if (first != 0) groups.values[groups.count++] = ValueOfDigits(digits, first);
    for (std::size_t at = first; at < length; at += kGroupDigits)
        groups.values[groups.count++] = ValueOfDigits(digits + at, kGroupDigits);
    return groups;
}

// ---------------------------------------------------------------- the steps of a reading

NumberReading StartNumberReading(const char *text, CStr out) {
    if (IsNullOrEmpty(text) || out == nullptr) return Finished(kInvalidArgument);
    WorkString scratch;
    if (!scratch.made() || KeepDigits(text, scratch.get()) < 0) return Finished(kNoWorkString);
    // Borrowed from scratch, which lives until this function returns; the groups handed back are
    // plain integers and do not point into it.
    const char *digits = CStrStr(scratch.get());
    if (*digits == '\0') return Finished(kReadOk);
    const char *significant = SkipLeadingZeros(digits);
    if (*significant == '\0') {
        AppendSeparatingBlank(out);
        CStrAppend(out, ZeroWord);
        return Finished(kReadOk);
    }
    // The limit counts significant digits only, but the fallback reads from digits, so the leading
    // zeros are spoken as well.
    if (nuv_strlen(significant) > kMaxGroupedDigits) return Finished(ReadDigits(digits, out));
    return {false, kReadOk, SplitGroups(significant)};
}

void ReadScaledGroups(const DigitGroups &groups, int end, CStr out) {
    for (int i = 0; i < end && i < groups.count; ++i) {
        // Skipping a zero group drops its scale word too: "1000234" splits into 1, 0, 234 and is
        // read without "tusind".
        if (groups.values[i] != 0) ReadScaledGroup(groups.values[i], groups.ScaleOf(i), out);
    }
}

void ReadBelowThousand(int value, CStr out) {
    if (value < 1 || value > 999) return;
    if (value >= 100) {
        AppendHundredsDigit(value / 100, out);
        CStrAppend(out, HundredWord);
        value %= 100;
        // A round hundred stops before the joiner, so 300 reads "tre hundrede"; 345 goes on with
        // 45.
        if (value == 0) return;
        CStrAppendC(out, kBlank);
        CStrAppend(out, JoinWord);
    }
    ReadBelowHundred(value, UnitWords, TensWords, out);
}

void AppendHundredsDigit(int hundreds_digit, CStr out) {
    if (hundreds_digit < 1 || hundreds_digit > 9) return;
    AppendSeparatingBlank(out);
    CStrAppend(out, UnitWords[hundreds_digit]);
    CStrAppendC(out, kBlank);
}

void AppendUnitsAndJoiner(int units_digit, CStr out) {
    // A units digit of 0 writes nothing, which leaves 40 as the bare tens word, while 45 gets "fem
    // en " in front of it.
    if (units_digit < 1 || units_digit > 9) return;
    CStrAppend(out, UnitWords[units_digit]);
    CStrAppendC(out, kBlank);
    CStrAppend(out, JoinWord);
    CStrAppendC(out, kBlank);
}

}  // namespace nlpda
