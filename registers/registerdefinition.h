#pragma once
// The table of differences that turns the register window into one named register: its
// table, entry fields in Enter order, search keys, captions, messages and rules.
#include "core/sharedstate.h"
#include "platform/placement.h"
#include "registers/childwindow.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <vector>

namespace tamra::registers {

// A text in both languages.
struct Caption {
    const char* thai = "";
    const char* english = "";
    QString text(bool english_) const { return QString::fromUtf8(english_ ? english : thai); }
};

enum class FieldKind { Text, Number, TermList, Memo };

struct FieldDefinition {
    const char* objectName; // e.g. "DBEdit1"
    const char* column;     // column of the register's table, written by Save
    FieldKind kind;
    int maxLength; // characters the entry takes (never above the column's width); 0: no limit
    Caption label; // empty: no label of its own (second address line)
    Caption hint = {};
    const char* addDefault = ""; // text that Add puts in; TermList: ignored (first entry)
    bool hidden = false;         // shown record's value kept and written back unchanged
    bool emptyIsZero = false;    // Save turns an empty field into "0" (discount)
};

enum class PickKind { None, Customer, Supplier, Staff, ServiceCustomer };
enum class RefreshRule { FirstRecord, KeepCurrent, RememberPosition, LastRecord };
enum class CancelRule { LastRecord, RememberedPosition };

struct SearchKey {
    const char* column;
    Caption key;       // radio button
    Caption label;     // label above the search text
    Caption gridTitle; // grid column
    bool copyOnEnter;  // Enter in the search text copies the row's value (code and name keys)
    bool copyOnClick;  // a click on a grid row copies the row's value of this key
    bool locatesPrefix = false; // the code key finds the first code beginning with the text
};

struct RegisterMessages {
    Caption missingCode;
    Caption duplicate;
    Caption saveFailed;
    Caption deleteFailed; // registers that delete in a transaction
};

struct RegisterDefinition {
    const char* className;
    const char* table;
    Caption window;
    tamra::ui::Placement placement = tamra::ui::Placement::Centred;
    QPoint placementOffset; // of a Corner or FrameCorner window
    PickKind pick = PickKind::None;
    QString SharedState::*pickMode = nullptr;
    bool setupAtFirstShow = false;
    bool busyCursorAtSetup = false; // the hourglass while the window prepares itself
    bool hasEnglish = false;
    bool lastRecordAtSetup = false;
    std::vector<FieldDefinition> fields;   // Enter order; the first is the code
    std::vector<const char*> extraColumns; // read with the rows, never written
    std::vector<SearchKey> searchKeys;
    bool gridShowsRows = false;
    bool searchKeepsKey = false;
    bool searchEnterReturns = false; // Enter in the search text locates and closes the panel
    Caption searchGroup;
    Caption searchBack;
    RefreshRule refresh = RefreshRule::FirstRecord;
    CancelRule cancel = CancelRule::LastRecord;
    bool cancelEndsPick = false;
    bool transactional = false; // Delete in a transaction, its failure said by deleteFailed
    bool checkCreditTerm = false;
    bool protectCodeZero = false;
    const char* helpVideo = nullptr; // under "help_tamraservice\"
    Caption closePlain;
    Caption closePick;
    Caption save;
    const char* termListClosedFocus = nullptr; // field that takes the focus when the term list closes
    bool englishHeading = false;
    // Envelope: the addressee's columns.
    const char* envName;
    const char* envAdd1;
    const char* envAdd2;
    const char* envProvince;
    const char* envZip;
    RegisterMessages messages;

    // Small registers: a read-only grid of all rows (the fields' columns) under the record;
    // the code entry never read-only; no check when the code is left; no word on Cancel; no
    // envelope; the search key the panel opens with; Enter in the search text moves to the
    // panel's button.
    std::vector<Caption> recordGridTitles;
    bool codeAlwaysEditable = false;
    bool checkCodeOnExit = true;
    bool cancelSaysCancelled = true;
    bool hasEnvelope = true;
    int searchFirstKey = 1;
    bool searchEnterToButton = false;

    // For building one register's table from another's: the entry field of that name (which
    // must exist), and dropping one.
    FieldDefinition& field(const char* objectName);
    void removeField(const char* objectName);
};

inline FieldDefinition& RegisterDefinition::field(const char* objectName) {
    for (FieldDefinition& f : fields)
        if (qstrcmp(f.objectName, objectName) == 0)
            return f;
    qFatal("register %s has no field %s", className, objectName);
}

inline void RegisterDefinition::removeField(const char* objectName) {
    std::erase_if(fields,
                  [objectName](const FieldDefinition& f) { return qstrcmp(f.objectName, objectName) == 0; });
}

} // namespace tamra::registers
