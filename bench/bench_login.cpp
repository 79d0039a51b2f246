// Time a login takes to refuse an unknown name, a wrong password of a hashed row and a wrong
// password of a clear (older) row, against a login that succeeds: a refusal must not tell
// whether the name exists. SQLite business database.
#include "bench/benchsupport.h"
#include "core/passwords.h"
#include "core/users.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(const std::function<void()>& run) {
    return tamra::bench::medianMs(run, 15);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    auto database = tamra::test::TestDatabase::create(tamra::db::DbKind::Sqlite);
    auto c = database->connect();
    c->exec(QStringLiteral("INSERT INTO market (usrname, per_no, passwd, type_user) VALUES (?, ?, ?, '2')"),
            {QStringLiteral("boss"), QStringLiteral("001"), tamra::passwords::hash(QStringLiteral("right"))});
    c->exec(QStringLiteral("INSERT INTO market (usrname, per_no, passwd, type_user) VALUES (?, ?, ?, '2')"),
            {QStringLiteral("old"), QStringLiteral("002"), QStringLiteral("clear")});
    const auto login = [&](const char* name, const char* password) {
        return [&c, name, password] {
            tamra::users::login(*c, QString::fromLatin1(name), QString::fromLatin1(password));
        };
    };
    std::printf("login, median of 15 (ms):\n");
    std::printf("  right password         %.1f\n", medianMs(login("boss", "right")));
    std::printf("  wrong password         %.1f\n", medianMs(login("boss", "wrong")));
    std::printf("  unknown name           %.1f\n", medianMs(login("nobody", "wrong")));
    std::printf("  clear row, wrong       %.1f\n", medianMs(login("old", "wrong")));
    return 0;
}
