/*
 * Converts text to and from code page 874 with iconv, putting "?" for what cannot be converted and
 * carrying on after it. If iconv does not know a code page, the result is empty.
 */
#include "codepage.h"

#include <QList>

#include <cerrno>
#include <iconv.h>

namespace tamra::codepage {
namespace {

QByteArray convert(const char* to, const char* from, const QByteArray& in, char replacement,
                   int replacementWidth) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray out;
    // One Thai byte becomes three bytes in UTF-8, the largest growth here.
    out.reserve(in.size() * 3 + 8);
    char buffer[4096];
    char* src = const_cast<char*>(in.constData());
    size_t left = size_t(in.size());
    while (left > 0) {
        char* dst = buffer;
        size_t room = sizeof buffer;
        const size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, int(dst - buffer));
        // E2BIG only means that the buffer is full: src and left have already moved on, so the
        // next round continues from there.
        if (r == size_t(-1) && errno != E2BIG) {
            // An unconvertible or broken sequence: emit the replacement and skip one source character.
            out.append(replacement);
            const int skip = qMin<int>(replacementWidth, int(left));
            src += skip;
            left -= size_t(skip);
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

QByteArray toWindows874(const QString& text) {
    // Convert from UTF-32 so that one skipped unit is one character.
    const QList<uint> ucs4 = text.toUcs4();
    QByteArray in(reinterpret_cast<const char*>(ucs4.constData()), int(ucs4.size() * sizeof(uint)));
    return convert("CP874", "UTF-32LE", in, '?', 4);
}

QString fromWindows874(const QByteArray& bytes) {
    return QString::fromUtf8(convert("UTF-8", "CP874", bytes, '?', 1));
}

} // namespace tamra::codepage
