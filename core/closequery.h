#pragma once
// A window inside the main frame that may refuse the end of the program (unsaved work)
// implements this; the main window asks every such window before its quit question, and only
// closes them once the program is really ending. Windows without it may always close.
namespace tamra {

class CloseQuery {
public:
    virtual ~CloseQuery() = default;
    // Asked before the program ends; may ask the user. False keeps the program running.
    virtual bool mayClose() = 0;
};

} // namespace tamra
