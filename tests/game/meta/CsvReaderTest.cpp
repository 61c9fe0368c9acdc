/*
 * Feeds short CSV texts to the parser and compares the records, their line numbers or the error. A
 * result carries either records to compare or an error message, so the good cases check that no
 * error is set and the bad ones that the message names the right line and cause.
 */
#include "game/meta/sheets/CsvReader.h"

#include <gtest/gtest.h>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Drops the line numbers, so that a whole parse can be compared with a nested list in one step.
Records FieldsOf(const Meta::CsvReader::Result& result)
{
    Records records;
    for (const auto& record : result.Records) {
        records.push_back(record.Fields);
    }
    return records;
}

struct GoodCase {
    const char* name;
    std::string text;
    Records expected;
};

TEST(CsvReader, ReadsQuotingAndLineEndings)
{
    // In the doubled-quotes case the second field is four quotes: the outer pair encloses it and
    // the inner pair stands for one quote character. Line breaks inside quotes stay as written,
    // CRLF included.
    const std::vector<GoodCase> cases = {
        { "plain LF", "a,b\n1,2\n", { { "a", "b" }, { "1", "2" } } },
        { "CRLF", "a,b\r\n1,2\r\n", { { "a", "b" }, { "1", "2" } } },
        { "no final line break", "a,b\n1,2", { { "a", "b" }, { "1", "2" } } },
        { "byte-order mark", "\xEF\xBB\xBFId,En\n1,x\n", { { "Id", "En" }, { "1", "x" } } },
        { "embedded comma", "\"1,2,3\",x\n", { { "1,2,3", "x" } } },
        { "doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", { { "say \"hi\"", "\"" } } },
        { "line break inside quotes", "\"two\nlines\",b\r\nc,d\n", { { "two\nlines", "b" }, { "c", "d" } } },
        { "CRLF inside quotes kept", "\"a\r\nb\"\n", { { "a\r\nb" } } },
        { "empty fields", ",,\n", { { "", "", "" } } },
        { "empty quoted field", "\"\",x\n", { { "", "x" } } },
        { "trailing comma", "a,\n", { { "a", "" } } },
        { "spaces kept", " a , b \n", { { " a ", " b " } } },
        { "Korean text", "1,첫 줄\n", { { "1", "첫 줄" } } },
    };
    for (const auto& test : cases) {
        const auto result = Meta::CsvReader::Parse(test.text);
        EXPECT_FALSE(result.Error) << test.name << ": " << result.Error.value_or("");
        EXPECT_EQ(FieldsOf(result), test.expected) << test.name;
    }
}

TEST(CsvReader, RecordsKnowTheirFirstLine)
{
    const auto result = Meta::CsvReader::Parse("h\n\"a\nb\"\nc\n");
    ASSERT_EQ(result.Records.size(), 3u);
    EXPECT_EQ(result.Records[0].Line, 1u);
    EXPECT_EQ(result.Records[1].Line, 2u);
    EXPECT_EQ(result.Records[2].Line, 4u);
}

struct BadCase {
    const char* name;
    std::string text;
    std::string expectedError;
};

TEST(CsvReader, RejectsMalformedText)
{
    const std::vector<BadCase> cases = {
        { "quote inside unquoted field", "a,b\n1,x\"y\n", "line 2: a quote inside an unquoted field" },
        { "text after closing quote", "\"a\"b,c\n", "line 1: text after the closing quote" },
        { "unterminated quote", "a\n\"open\nstill open\n", "line 2: a quoted field is never closed" },
        { "lone carriage return", "a\rb\n", "line 1: a carriage return that does not end a line" },
    };
    for (const auto& test : cases) {
        const auto result = Meta::CsvReader::Parse(test.text);
        ASSERT_TRUE(result.Error) << test.name;
        // Searches for the expected text inside the message, so the parser may put more around it.
        EXPECT_NE(result.Error->find(test.expectedError), std::string::npos) << test.name << ": " << *result.Error;
    }
}

} // namespace
