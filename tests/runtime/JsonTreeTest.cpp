/*
 * Checks JsonTree, a strict JSON parser whose second parse argument limits nesting depth. The
 * tests cover the values, key order and source text it keeps, and the inputs it refuses by
 * throwing JsonTreeError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/JsonTree.h"

namespace {

using rt::JsonRef;
using rt::JsonTree;

TEST(JsonTree, ReadsValuesKeysAndTheirSource) {
  const std::string text =
      R"( {"a": [1, -0, 2.5, 1e-400, 123456789012345678901, true, null],
          "s": "q\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00 ü", "o": {"k": 1, "k": 2}, "e": {}} )";
  // A limit of 8 levels is well above the depth of 2 this text uses.
  JsonTree tree = JsonTree::parse(text, 8);
  JsonRef root = tree.root();
  ASSERT_TRUE(root.isObject());
  ASSERT_EQ(root.size(), 4u);
  // Keys keep the order of the text: a, s, o, e.
  EXPECT_EQ(root.keyAt(2), "o");
  JsonRef a = *root.find("a");
  ASSERT_EQ(a.size(), 7u);
  EXPECT_TRUE(a.at(0).isInteger());
  EXPECT_EQ(a.at(0).asInteger(), 1);
  // Negative zero still reads as an integer.
  EXPECT_TRUE(a.at(1).isInteger());
  EXPECT_FALSE(a.at(2).isInteger());
  EXPECT_DOUBLE_EQ(a.at(2).asDouble(), 2.5);
  EXPECT_EQ(a.at(3).asDouble(), 0);   // underflow reads as 0
  EXPECT_FALSE(a.at(4).isInteger());  // past a 64-bit integer: a double
  EXPECT_DOUBLE_EQ(a.at(4).asDouble(), 123456789012345678901.0);
  EXPECT_TRUE(a.at(5).isBool() && a.at(5).asBool());
  EXPECT_TRUE(a.at(6).isNull());
  EXPECT_EQ(root.find("s")->asString(), "q\"\\/\b\f\n\r\t\u00e9\U0001F600 \u00fc");
  EXPECT_EQ(root.find("o")->find("k")->asInteger(), 2);  // the last of a repeated key
  // source() returns the value's exact text, spacing and repeated key included.
  EXPECT_EQ(root.find("o")->source(), R"({"k": 1, "k": 2})");
  EXPECT_TRUE(root.find("e")->isObject() && root.find("e")->empty());
  EXPECT_FALSE(root.find("missing"));
  EXPECT_FALSE(a.find("a"));  // not an object
  EXPECT_EQ(JsonTree::parse(R"({"": 3})", 2).root().find("")->asInteger(), 3);
}

TEST(JsonTree, RefusesWhatIsNotStrictJson) {
  const std::vector<std::string> bad = {"",
                                        "[1,]",
                                        "{\"a\" 1}",
                                        "{a: 1}",
                                        "[01]",
                                        "[+1]",
                                        "[1.]",
                                        "[.5]",
                                        "[1e]",
                                        "[NaN]",
                                        "[Infinity]",
                                        "[1e400]",
                                        "[-1e400]",
                                        "\"abc",
                                        "\"a\\x\"",
                                        "\"\\ud800\"",
                                        "\"\\udc00\"",
                                        "\"\\u12\"",
                                        "\"\t\"",
                                        "\"\xff\"",
                                        "\"\xc0\xaf\"",
                                        "\"\xed\xa0\x80\"",
                                        "[1] 2",
                                        "[tru]",
                                        "[[[[1]]]]"};
  // With a limit of 3, four nested lists are refused while three pass. 1e400 overflows and is
  // refused, unlike 1e-400 above, which underflows to 0.
  for (const auto& text : bad) EXPECT_THROW(JsonTree::parse(text, 3), rt::JsonTreeError) << text;
  EXPECT_NO_THROW(JsonTree::parse("[[[1]]]", 3));
}

}  // namespace
