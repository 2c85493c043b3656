#pragma once

#include <QLocale>
#include <QString>

namespace fsr {

// A value as the read-only fields show it: rounded to 15 significant digits,
// in fixed-point notation without trailing zeros (nor a bare trailing
// decimal separator), with the decimal separator and minus sign of `locale`.
// 1.1 shows as "1,1" in a German locale, -0.25 as "-0,25", 0 as "0".
QString FormatFloat(long double value, const QLocale& locale = QLocale());

// An integer as plain decimal digits with a leading minus sign.
QString FormatInt(int value);

}  // namespace fsr
