#include "passwords.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace tamra::passwords {
namespace {

const QString Scheme = QStringLiteral("pbkdf2_sha256");
constexpr int Iterations = 100000;
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toCaseFolded().toUtf8(),
                                              salt, iterations, KeyBytes);
}

// Compares without leaving the position of the first difference in the running time.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString hashWith(const QString& password, const QByteArray& salt, int iterations) {
    return Scheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(derive(password, salt, iterations).toBase64());
}

QString hash(const QString& password) {
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    return hashWith(password, salt, Iterations);
}

bool isHash(const QString& stored) {
    return stored.startsWith(Scheme + QLatin1Char('$'));
}

Check verify(const QString& stored, const QString& typed) {
    Check c;
    if (!isHash(stored)) {
        c.ok = stored.compare(typed, Qt::CaseInsensitive) == 0;
        c.needsUpgrade = c.ok;
        return c;
    }
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return c;
    bool numberOk = false;
    const int iterations = parts[1].toInt(&numberOk);
    if (!numberOk || iterations < 1)
        return c;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || key.size() != KeyBytes)
        return c;
    c.ok = sameBytes(derive(typed, salt, iterations), key);
    return c;
}

} // namespace tamra::passwords

namespace tamra::passwords {

void spendCheckTime(const QString& typed) {
    static const QByteArray salt(SaltBytes, '\x5a');
    volatile char sink = derive(typed, salt, Iterations).at(0);
    Q_UNUSED(sink);
}

} // namespace tamra::passwords
