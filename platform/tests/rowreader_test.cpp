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

// Enough rows for the blocks of a read of every row (fetched ahead while one is read).
class BlockReads : public EmptyDatabase {
protected:
    static constexpr int kRows = 7001;
    void SetUp() override {
        EmptyDatabase::SetUp();
        if (!ready())
            return;
        c->exec(QStringLiteral("CREATE TABLE b (id INTEGER NOT NULL PRIMARY KEY, name VARCHAR(40))"));
        db::Transaction tx(*c);
        for (int i = 1; i <= kRows; ++i)
            c->exec(QStringLiteral("INSERT INTO b (id, name) VALUES (?, ?)"), {i, QStringLiteral("ชื่อ %1").arg(i % 37)});
        tx.commit();
    }
    static void expectInOrder(const std::vector<QVariantList>& rows, int from = 1) {
        for (size_t r = 0; r < rows.size(); ++r)
            ASSERT_EQ(rows[r][0].toInt(), from + int(r)) << r;
    }
    const QString sql = QStringLiteral("SELECT id, name FROM b ORDER BY id");
};

TEST_P(BlockReads, EveryRowInOrderWhateverTheParts_AndNothingLeftHeld) {
    if (!c)
        return;
    for (int part : {-1, 100, 5000}) {
        RowReader reader(c->execInBlocks(sql), GetParam());
        reader.readEveryRow();
        std::vector<QVariantList> rows;
        while (reader.read(part, rows)) {
        }
        ASSERT_EQ(rows.size(), size_t(kRows)) << part;
        expectInOrder(rows);
        EXPECT_EQ(rows[36][1].toString(), QStringLiteral("ชื่อ 0"));
        // Read to its end, the read holds no lock: another workstation may change the table at once,
        // even its columns.
        auto other = database->connect();
        if (GetParam() == DbKind::Postgres) {
            db::Transaction tx(*other);
            EXPECT_NO_THROW(other->exec(QStringLiteral("LOCK TABLE b IN ACCESS EXCLUSIVE MODE NOWAIT"))) << part;
        } else {
            EXPECT_NO_THROW(other->exec(QStringLiteral("UPDATE b SET name = 'x' WHERE id = 1"))) << part;
            EXPECT_NO_THROW(other->exec(QStringLiteral("UPDATE b SET name = 'ชื่อ 1' WHERE id = 1"))) << part;
        }
    }
}

TEST_P(BlockReads, AStatementBetweenPartsRunsAndTheEarlierReadNeverGivesAnotherReadsRows) {
    if (!c)
        return;
    // A screenful read (the rest of its block in hand), and a part of more than a block (the next
    // part already on its way from the server).
    for (int part : {100, 3000}) {
        RowReader first(c->execInBlocks(sql), GetParam());
        std::vector<QVariantList> rows;
        ASSERT_TRUE(first.read(part, rows));
        // The connection takes other statements meanwhile, and a new read of its own.
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM b")).toInt(), kRows);
        RowReader second(c->execInBlocks(QStringLiteral("SELECT id, name FROM b WHERE id > 5000 ORDER BY id")),
                         GetParam());
        std::vector<QVariantList> later;
        ASSERT_TRUE(second.read(1000, later)); // the second's next part on its way now
        if (GetParam() == DbKind::Postgres) {
            // The first read's cursor has ended: it fails, rather than going on with the second's rows.
            EXPECT_THROW(while (first.read(part, rows)) {}, DbError) << part;
            expectInOrder(rows);
        }
        while (second.read(500, later)) {
        }
        ASSERT_EQ(later.size(), size_t(kRows - 5000)) << part;
        expectInOrder(later, 5001);
    }
}

TEST_P(BlockReads, InsideATransactionTheReadLeavesTheTransactionAlone) {
    if (!c)
        return;
    {
        db::Transaction tx(*c);
        c->exec(QStringLiteral("DELETE FROM b WHERE id > 7000"));
        RowReader reader(c->execInBlocks(sql), GetParam());
        reader.readEveryRow();
        std::vector<QVariantList> rows;
        while (reader.read(2500, rows)) {
        }
        EXPECT_EQ(rows.size(), 7000u);
    } // rolled back: the read committed nothing
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM b")).toInt(), kRows);
}

TEST_P(BlockReads, APartLetGoIsReadOnFromTheRowReached) {
    if (!c)
        return;
    std::vector<QVariantList> rows;
    if (GetParam() == DbKind::Sqlite) {
        // A part of exactly every row: its end is known then, and nothing is run again.
        RowReader all(c->exec(QStringLiteral("SELECT id FROM b WHERE id <= 100 ORDER BY id")), GetParam());
        EXPECT_FALSE(all.read(100, rows));
        EXPECT_TRUE(all.atEnd());
        EXPECT_EQ(rows.size(), 100u);
    }
    // A part, then the rest: the row read ahead of the rest comes first, none twice or missed.
    RowReader parts(c->exec(sql), GetParam());
    rows.clear();
    ASSERT_TRUE(parts.read(100, rows));
    ASSERT_TRUE(parts.read(1, rows));
    while (parts.read(1000, rows)) {
    }
    ASSERT_EQ(rows.size(), size_t(kRows));
    expectInOrder(rows);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockReads, testing::ValuesIn(test::testedKinds()),
                         [](const auto& info) { return test::kindLabel(info.param); });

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
