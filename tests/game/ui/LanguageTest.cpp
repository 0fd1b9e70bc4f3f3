// The language choice from the device's country, the dialog tables of both languages and their
// labels, and the nickname word list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game/match/LaunchFixture.h"

namespace {

using LanguageTest = LaunchFixture;

// True when every byte is below 0x80, so also for an empty string. The cast matters where char is
// signed: a byte of a Korean letter in UTF-8, such as 0xEA, would otherwise compare as a negative
// number and pass as ASCII.
bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// The near misses each differ from "KR" in one way: lower case, another second letter, a trailing
// space. The country is set before each launch, and the first dialog label shows which table was
// filled.
TEST_F(LanguageTest, OnlyTheCountryKRExactlyChoosesKorean) {
    struct Case {
        const char* country;
        bool korean;
    };
    const Case cases[] = {{"KR", true}, {"US", false}, {"kr", false}, {"KP", false}, {"KR ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        settings_.country = c.country;
        Launch();
        EXPECT_EQ(GameManager::mIsKorean, c.korean);
        EXPECT_EQ(cached_->mUIDialog[0]->text, c.korean ? "게임을 종료\n하시겠습니까?" : "Exit the game?");
    }
}

TEST_F(LanguageTest, SevenDialogTextsOfTheChosenLanguageAndSixLabels) {
    struct Case {
        const char* country;
        const char* review;
        const char* reminder;
    };
    const Case cases[] = {
        {"KR", "게임을 재미있게 즐기고 계신가요?\n게임에 대한 평가와\n리뷰를 작성해주시겠습니까?",
         "즐거운 전투가 당신을 기다리고 있습니다! 지금 바로 전투에 참가하세요!"},
        {"US", "Thanks for playing the game!\nWould you like to rate the game\nand write a review?",
         "Pleasant battle awaits you! Join the battle now!"},
    };
    for (const Case& c : cases) {
        settings_.country = c.country;
        Launch();
        gm_->AndroidCheck();  // a second fill replaces the tables, it does not extend them
        // Stops the case here on a wrong size, since the lines below index the table up to 6.
        ASSERT_EQ(LanguageScript::mDialog.size(), 7u);
        EXPECT_EQ(LanguageScript::mDialog[1], c.review);
        EXPECT_EQ(LanguageScript::mDialog[6], c.reminder);
        // The labels take entries 0 to 5 in order; entry 6, the reminder, is compared only in the
        // table.
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(cached_->mUIDialog[i]->text, LanguageScript::mDialog[i]) << i;
    }
}

TEST_F(LanguageTest, TwoHundredNicknameWordsKoreanThenEnglishInEitherLanguage) {
    for (const char* country : {"KR", "US"}) {
        settings_.country = country;
        Launch();
        gm_->AndroidCheck();
        const auto& words = LanguageScript::mNickName;
        ASSERT_EQ(words.size(), 200u);
        struct Entry {
            size_t index;
            const char* word;
        };
        // An English word stands 100 places after its Korean one: 0 and 100 are the carrot. Two
        // Korean words may share a translation, as 44 and 76 both give "space" at 144 and 176.
        const Entry entries[] = {
            {0, "당근"},    {23, "Skyraid"}, {44, "스페이스"}, {76, "우주"},   {99, "개미"},
            {100, "carrot"}, {123, "Skyraid"}, {144, "space"}, {176, "space"}, {199, "ant"},
        };
        for (const Entry& e : entries) EXPECT_EQ(words[e.index], e.word) << e.index;
        // Entry 23, "Skyraid", is the one word of the Korean half written in ASCII.
        for (size_t i = 0; i < 100; ++i) EXPECT_EQ(IsAscii(words[i]), i == 23) << i << " " << words[i];
        for (size_t i = 100; i < 200; ++i) EXPECT_TRUE(IsAscii(words[i])) << i << " " << words[i];
    }
}
