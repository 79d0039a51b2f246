// Rows read a part at a time are the rows the query itself reads, value for value, on either path.
#include "platform/db.h"
#include "platform/rowreader.h"
#include "platform/sqldialect.h"
#include "platform/tests/emptydatabase.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

using namespace tamra;
using tamra::db::DbError;
using tamra::db::DbKind;
using tamra::db::RowReader;

namespace {

std::vector<QVariantList> readByQuery(db::Connection& c, const QString& sql) {
    QSqlQuery q = c.exec(sql);
    std::vector<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

class RowReaderOnKind : public EmptyDatabase {
protected:
    void SetUp() override {
        EmptyDatabase::SetUp();
        if (!ready())
            return;
        // A short column holding a long text (SQLite keeps what it is given), a text longer than
        // a value's place in the buffers, NULL in every type, numbers of each kind.
        c->exec(QStringLiteral("CREATE TABLE r (id INTEGER NOT NULL PRIMARY KEY, short VARCHAR(5), memo TEXT, "
                               "amount DOUBLE PRECISION, money NUMERIC(12, 2), big BIGINT)"));
        const QString thai = QStringLiteral("ลูกค้าเก่า");
        for (int i = 1; i <= 7; ++i) {
            const bool nulls = i == 4;
            QString shortText = GetParam() == DbKind::Sqlite && i == 2 ? thai.repeated(30) : thai.left(5);
            QString memo = i == 3 ? thai.repeated(600) : i == 5 ? QStringLiteral("") : thai + QString::number(i);
            c->exec(QStringLiteral("INSERT INTO r (id, short, memo, amount, money, big) VALUES (?, ?, ?, ?, ?, ?)"),
                    {i, nulls ? QVariant(QMetaType::fromType<QString>()) : QVariant(shortText),
                     nulls ? QVariant(QMetaType::fromType<QString>()) : QVariant(memo),
                     nulls ? QVariant(QMetaType::fromType<double>()) : QVariant(i * 1.25),
                     nulls ? QVariant(QMetaType::fromType<double>()) : QVariant(i * 100.5),
                     nulls ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(qlonglong(i) << 40)});
        }
    }
};

TEST_P(RowReaderOnKind, ReadsTheQuerysOwnValuesInPartsOfAnySize) {
    if (!c)
        return;
    const QString sql = QStringLiteral("SELECT id, short, memo, amount, money, big, id * 2 AS twice FROM r ORDER BY id");
    const std::vector<QVariantList> expected = readByQuery(*c, sql);
    ASSERT_EQ(expected.size(), 7u);
    ASSERT_GT(expected[2][2].toString().size(), 4000);
    // Through the engine's own driver (0) and through ODBC (1), in parts of 2 and 6 rows.
    db::Connection odbc(database->connectionString(), GetParam(), db::Route::Odbc);
    for (int block : {0, 1, 10, 11}) {
        db::Connection& on = block % 10 ? odbc : *c;
        const int part = block < 10 ? 2 : 6;
        RowReader reader(on.exec(sql), GetParam());
        std::vector<QVariantList> rows;
        EXPECT_TRUE(reader.read(part, rows)); // a part, then the rest
        EXPECT_EQ(rows.size(), size_t(part));
        EXPECT_FALSE(reader.read(-1, rows));
        EXPECT_TRUE(reader.atEnd());
        ASSERT_EQ(rows.size(), expected.size()) << block;
        for (size_t r = 0; r < rows.size(); ++r)
            for (int col = 0; col < expected[r].size(); ++col) {
                const QVariant& got = rows[r][col];
                const QVariant& want = expected[r][col];
                EXPECT_EQ(got.isNull(), want.isNull()) << block << " row " << r << " column " << col;
                if (block % 10 == 0)
                    EXPECT_EQ(got.typeId(), want.typeId()) << block << " row " << r << " column " << col;
                if (!want.isNull())
                    EXPECT_EQ(got.toString(), want.toString()) << block << " row " << r << " column " << col;
            }
    }
}

TEST_P(RowReaderOnKind, AFailedReadGivesTheDatabasesMessage) {
    if (!c)
        return;
    // Through the server cursor the failure comes with a later row, not when the statement runs.
    db::Connection cursor(sql::cursorReadsConnectionString(GetParam(), database->connectionString(), 2), GetParam());
    ASSERT_TRUE(cursor.isOpen());
    const QString sql = QStringLiteral("SELECT id, 10 / (id - 5) AS q FROM r ORDER BY id");
    try {
        RowReader reader(cursor.exec(sql), GetParam());
        std::vector<QVariantList> rows;
        reader.read(-1, rows);
        if (GetParam() == DbKind::Postgres)
            ADD_FAILURE() << "no failure";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.detail().contains(QStringLiteral("division by zero"), Qt::CaseInsensitive))
            << e.detail().toStdString();
        EXPECT_EQ(e.message(), tamra::db::statementFailedText()); // never the database's wording
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowReaderOnKind, testing::ValuesIn(test::testedKinds()),
                         [](const auto& info) { return test::kindLabel(info.param); });

TEST(RowReader, ConnectionForCursorReadsIsPostgresOnly) {
    const QString pg = QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;Fetch=9;Database=d;");
    EXPECT_EQ(sql::cursorReadsConnectionString(DbKind::Postgres, pg, 500),
              QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;Database=d;UseDeclareFetch=1;Fetch=500;"));
    const QString lite = QStringLiteral("DRIVER={SQLite3};Database=/x.s3db;");
    EXPECT_EQ(sql::cursorReadsConnectionString(DbKind::Sqlite, lite, 500), lite);
    EXPECT_EQ(sql::cursorReadsConnectionString(DbKind::MsSql, QStringLiteral("DRIVER={FreeTDS};"), 500),
              QStringLiteral("DRIVER={FreeTDS};"));
}
