// The game's code-held texts in two languages: the dialog table of the confirmation and review
// windows and the return reminder, and the nickname words of every AI fighter and of the
// player's nickname dice. Filled once per launch by GameManager.AndroidCheck.
#pragma once

#include <string>
#include <vector>

class LanguageScript {
public:
    // Both tables empty again, as in a new process.
    static void ResetClassState() { mClassState = {}; }

private:
    // The class-wide fields with their defaults, in declaration order: one struct, so that
    // ResetClassState puts them all back at once (read and written under the names below).
    struct ClassState {
        // Dialog table of the chosen language: 0 exit, 1 review question, 2 review thanks, 3
        // trial offer, 4 give up, 5 continue, 6 the return reminder. "\n" is a line break.
        std::vector<std::string> mDialog;
        // 200 words: the Korean ones (0..99), then their English counterparts in the same order
        // (100..199). The nickname dice splits the list at half its count, so the halves stay
        // equal.
        std::vector<std::string> mNickName;
    };
    static ClassState mClassState;  // defined after the class

public:
    static inline auto& mDialog = mClassState.mDialog;
    static inline auto& mNickName = mClassState.mNickName;

    // The 200 nickname words, whatever the language.
    static void Set_NickName();
    // The seven texts of the language GameManager.mIsKorean names.
    static void Set_Dialog();
    // Dialog texts 0..5 into the scene's six dialog labels.
    static void UIChange();
};

inline LanguageScript::ClassState LanguageScript::mClassState;
