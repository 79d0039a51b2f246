#pragma once
// Rules of the product finder: which products its criteria select and the value lists it
// offers for each criterion. Matching ignores letter case on every database kind.
#include "platform/db.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tamra::registers {

struct FinderCriteria {
    QString brand;    // pro_brand LIKE the text as typed
    QString model;    // pro_type LIKE the text as typed
    QString usedWith; // the text anywhere in pro_search
    QString name;     // never enters a query
    QString code;     // the product last chosen; never enters a query
    bool allEmpty() const;
};

struct SqlCondition {
    QString where;
    QVariantList params;
};

// The condition over table product for a search. An empty criterion lists every product
// whose column is not null.
SqlCondition finderCondition(tamra::db::DbKind kind, const FinderCriteria& criteria);

enum class ValueListKind { Brand = 1, Model = 2, UsedWith = 3 };

// The values a criterion offers: the distinct brands; the distinct models of the brand
// criterion; every used-with text (repeats included) of the three criteria.
QStringList readValueList(tamra::db::Connection& db, ValueListKind kind, const FinderCriteria& criteria);

} // namespace tamra::registers
