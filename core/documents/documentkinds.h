#pragma once
// The kinds of numbered documents: the eight trade kinds (DocKind 1 to 8) and the two repair
// job series. Each kind names its window, its header and line tables, its number column, the
// counter column of que that holds its last number, the settings column of its prefix, its
// kind digit, its VAT rate, the stk_post of a line of a stock-tracked product and its partner
// register.
#include <array>

namespace tamra::documents {

struct DocumentKind {
    int docKind;              // 1 to 8 for trade documents; 0 for repair jobs
    const char* label;        // the counters window's box label
    const char* window;       // the window that enters it
    const char* table;        // header table
    const char* lineTable;    // line table
    const char* column;       // number column of the header table
    const char* queColumn;    // counter column of que
    const char* prefixColumn; // settings column of the prefix
    bool servsys;             // prefix from servsys (else Sorvigsys)
    char digit;               // kind digit after the prefix
    int taxRate;              // header VAT rate
    int stockPost;            // stk_post of a line of a stock-tracked product
    const char* partner;      // partner register
};

constexpr int DocumentKindCount = 10;
// In the order of the counters window: kinds 1 to 8, then the repair series 1 and 2.
const std::array<DocumentKind, DocumentKindCount>& documentKinds();

} // namespace tamra::documents
