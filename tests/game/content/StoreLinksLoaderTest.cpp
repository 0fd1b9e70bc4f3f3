// The store links: the shipped file and how a broken one is refused.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/StoreLinksLoader.h"

// Reads the links file from its default path, so a bad edit to that data fails here even when the
// loader is unchanged.
TEST(StoreLinksLoaderTest, TheShippedFileGivesEveryButtonItsOwnPage) {
    StoreLinks links;
    std::string error;
    ASSERT_TRUE(LoadStoreLinks(DefaultStoreLinksPath(), links, error)) << error;
    EXPECT_NE(links.app, links.maker);
    for (const auto& picture : links.houseAd) EXPECT_NE(picture[0], picture[1]);  // the two app buttons differ
    std::set<std::string> distinct;
    for (const auto& picture : links.houseAd) distinct.insert(picture.begin(), picture.end());
    // The check above already guarantees two distinct links; a third means the pictures cannot all
    // repeat one pair.
    EXPECT_GE(distinct.size(), 3u);
}

TEST(StoreLinksLoaderTest, TheFirstProblemIsNamedWithItsPath) {
    const std::string pair = R"(["https://a.example/1", "https://a.example/2"])";
    const std::string pairs = "[" + pair + "," + pair + "," + pair + "]";
    struct Case {
        std::string text;
        const char* error;
    };
    // Errors are compared whole, wording included. Fields are checked in the order app, maker,
    // house_ad: the third text lacks a maker too, yet only /app is named. Indexes count from zero,
    // so /house_ad/2/1 is the second link of the third pair.
    const Case cases[] = {
        {"[]", "links.json: /: expected an object, got an array"},
        {R"({"maker": "https://m.example"})", "links.json: /app: expected an http(s) address (the field is missing)"},
        {R"({"app": "file:///etc/passwd"})", "links.json: /app: expected an http(s) address, got a string"},
        {R"({"app": "https://a.example", "maker": 7})", "links.json: /maker: expected an http(s) address, got a number"},
        {R"({"app": "https://a.example", "maker": "https://m.example", "house_ad": [)" + pair + "]}",
         "links.json: /house_ad: expected an array of 3 pairs of links, got 1"},
        {R"({"app": "https://a.example", "maker": "https://m.example", "house_ad": [)" + pair + "," + pair +
             R"(, ["https://a.example/1", null]]})",
         "links.json: /house_ad/2/1: expected an http(s) address, got null"},
    };
    for (const Case& c : cases) {
        StoreLinks links;
        // The later texts hold a valid app before their fault, so a parser that filled links as it
        // went would overwrite this marker.
        links.app = "kept";
        std::string error;
        EXPECT_FALSE(ParseStoreLinks(c.text, "links.json", links, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(links.app, "kept") << c.text;
    }
    StoreLinks links;
    std::string error;
    EXPECT_TRUE(ParseStoreLinks(R"({"app": "https://a.example", "maker": "https://m.example", "house_ad": )" + pairs +
                                    "}",
                                "links.json", links, error))
        << error;
    // The last link of the last pair, the same place where null was refused above, shows the array
    // was read to its end.
    EXPECT_EQ(links.houseAd[2][1], "https://a.example/2");
}
