// SPDX-License-Identifier: GPL-3.0-or-later
// The normaliser's rules. Each looks at the piece `at` and, when it reads
// what stands there, writes its replacement through pass.out (Begin ... End,
// with the reading) and returns the piece after what it read; otherwise it
// writes nothing and returns kNoPiece. They run in text order, so what a
// rule looks back at is input the rules before it have read already.
#pragma once

#include <cstddef>

#include "normalise/pass.h"

namespace nlpda_tool::normalise {

// At a number, or a "+" before one.
std::size_t ReadTelephone(Pass &pass, std::size_t at);
// At a number: «24/12-2023», «24.12.2023», «2023-12-24», «den 24/12».
std::size_t ReadNumericDate(Pass &pass, std::size_t at);
// At a number: «31. december 2023», «3.-5. maj», «3 maj».
std::size_t ReadDayAndMonth(Pass &pass, std::size_t at);
// At a month name before a year: «maj 2023», «jan. 2024».
std::size_t ReadMonthAndYear(Pass &pass, std::size_t at);
// At a number: «4.2.12», «192.168.1.1» (a version, an address).
std::size_t ReadDottedNumbers(Pass &pass, std::size_t at);
// At a number: «2.06», two numbers with a dot that no other rule read.
std::size_t ReadDottedPair(Pass &pass, std::size_t at);
// At a number: «kl. 18.00», «kl. 9», «10:30», «14.45», «kl. 10-12».
std::size_t ReadClockTime(Pass &pass, std::size_t at);
// At a number: «1990'erne», «70'erne», «1800-tallet».
std::size_t ReadDecade(Pass &pass, std::size_t at);
// At a number: «2-3 dage», «1990-1995», «10-20 %».
std::size_t ReadRange(Pass &pass, std::size_t at);
// At a number or a fraction character: «3/4», «½», «1½ liter».
std::size_t ReadFraction(Pass &pass, std::size_t at);
// At a number: «2. verdenskrig», «den 3.», «1ste».
std::size_t ReadOrdinal(Pass &pass, std::size_t at);
// At a number with a cue before it: «i 1990», «maj 2023».
std::size_t ReadYear(Pass &pass, std::size_t at);
// At a number: «10-årig», «3-værelses».
std::size_t ReadCompound(Pass &pass, std::size_t at);
// At a "-" between a word and a number («COVID-19»): the dash becomes a blank.
std::size_t ReadWordNumberJoin(Pass &pass, std::size_t at);
// At a minus or plus sign before a number: «-5 grader».
std::size_t ReadSignedNumber(Pass &pass, std::size_t at);
// At a currency before its amount: «kr. 50», «$10», «DKK 100».
std::size_t ReadCurrencyFirst(Pass &pass, std::size_t at);
// At «pr.» or «per» before a unit: «pr. m²» per kvadratmeter.
std::size_t ReadPerUnit(Pass &pass, std::size_t at);
// At a regnal name: «Christian IV», «Margrethe 2.».
std::size_t ReadRegnalNumber(Pass &pass, std::size_t at);
// At a word: «info@dr.dk», «www.dr.dk/nyheder».
std::size_t ReadWebAddress(Pass &pass, std::size_t at);
// At a capital letter before ".": «H.C. Andersen».
std::size_t ReadInitials(Pass &pass, std::size_t at);
// At a word: «f.eks.», «bl.a.», «fx».
std::size_t ReadAbbreviation(Pass &pass, std::size_t at);
// At a mark (or «x» between numbers): «@», «&», «§», «=», « + », quotes and dashes.
std::size_t ReadSymbol(Pass &pass, std::size_t at);
// At a number in a say-as address: a postal code in pairs.
std::size_t ReadPostalCode(Pass &pass, std::size_t at);
// At white space: no-break and other spaces the module does not claim.
std::size_t ReadForeignBlank(Pass &pass, std::size_t at);

}  // namespace nlpda_tool::normalise
