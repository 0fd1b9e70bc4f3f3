// The analytics event vocabulary: event names and their parameters, sent with these literal
// values.
#pragma once

// Holds compile-time string constants only, with no state, so it is used without an instance. The
// part of a name before the first underscore ties a parameter to its event, as Menu_Share belongs
// to Menu. Values are not unique: "ok" serves both Review and Exit, "level" both Retry and
// GameOver, and "exit" is an event as well as a GameOver parameter, so a value is clear only
// together with its event. Case and spaces are part of a value, as in "Ingame" and "game over";
// editing a literal makes it a different name to whatever receives it, while renaming a constant
// does not.
struct AnalyticsCode {
    static constexpr const char* Menu = "menu";
    static constexpr const char* Menu_GameStart = "start";
    static constexpr const char* Menu_Ad_Start = "ad_start";
    static constexpr const char* Menu_Get_Plane = "get_plane";
    static constexpr const char* Menu_MoreGame = "moregame";
    static constexpr const char* Menu_Share = "share";
    static constexpr const char* Menu_LeaderBoard = "leaderboard";
    static constexpr const char* Menu_Achievements = "Achievements";
    static constexpr const char* Menu_Nick_Random = "nick_random";
    static constexpr const char* Menu_Nick_Write = "nick_write";
    static constexpr const char* Review = "review";
    static constexpr const char* Review_OK = "ok";
    static constexpr const char* Review_Cancle = "cancle";
    static constexpr const char* Exit = "exit";
    static constexpr const char* Exit_OK = "ok";
    static constexpr const char* Exit_Cancle = "cancle";
    static constexpr const char* Exit_MoreGame = "moregame";
    static constexpr const char* FreeCoin = "free_coin";
    static constexpr const char* FreeCoin_Get = "get";
    static constexpr const char* FreeCoin_Ad_Get = "ad_get";
    static constexpr const char* InGame = "Ingame";
    static constexpr const char* InGame_GameOver_AI = "gameover_ai";
    static constexpr const char* InGame_GameOver_Object = "gameover_obj";
    static constexpr const char* Retry = "retry";
    static constexpr const char* Retry_Level = "level";
    static constexpr const char* Retry_OK = "retry_ok";
    static constexpr const char* Retry_Cancle = "retry_cancle";
    static constexpr const char* GameOver = "game over";
    static constexpr const char* GameOver_Score = "score";
    static constexpr const char* GameOver_Level = "level";
    static constexpr const char* GameOver_Kill = "kill";
    static constexpr const char* GameOver_Coin = "coin";
    static constexpr const char* GameOver_Special = "special";
    static constexpr const char* GameOver_Ad_Bonus = "ad_bonus";
    static constexpr const char* GameOver_PlayTime = "playtime";
    static constexpr const char* GameOver_Exit = "exit";
};
