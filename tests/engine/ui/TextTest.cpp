/*
 * Checks text from its tags to the triangles' corners: parsing into letters with their own styles,
 * breaking into lines, and drawing and hit-testing a label. The parser is tested alone, without an
 * engine. The fixture adds a way to wrap a text to the width of a sample, and a label in the
 * middle of a canvas whose drawn corners can be read back.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

TEST(RichText, TagsStyleTheLettersTheyEnclose) {
  const RichText text =
      RichText::Parse(R"(a<link="Miso"><color=#C23357><u>b<color=#000000>c</color>d</u></color></link>e)");

  ASSERT_EQ(text.Plain(), "abcde");
  EXPECT_THAT(text.links, ElementsAre("Miso"));
  // Letters 1 and 3, "b" and "d", lie on either side of the inner colour, so "d" shows that the
  // outer one comes back when the inner closes.
  for (const int inside : {1, 3}) {
    EXPECT_EQ(text.letters[inside].color, Color::Hex(0xC23357));
    EXPECT_TRUE(text.letters[inside].underlined);
    // An index into `links`, where "Miso" is the first and sole entry.
    EXPECT_EQ(text.letters[inside].link, 0);
  }
  EXPECT_EQ(text.letters[2].color, Color::Hex(0));
  for (const int outside : {0, 4}) {
    // Outside the tags a letter has no colour of its own, which is not the same as black: the "c"
    // above has one, with the value 0.
    EXPECT_FALSE(text.letters[outside].color);
    EXPECT_FALSE(text.letters[outside].underlined);
    EXPECT_EQ(text.letters[outside].link, RichText::kNoLink);
  }
}

TEST(RichText, AlphaHoldsUntilTheNextAlphaTag) {
  std::vector<float> alphas;
  for (const auto& letter : RichText::Parse("a<alpha=#00>bc<alpha=#FF>d").letters) alphas.push_back(letter.alpha);
  EXPECT_THAT(alphas, ElementsAre(1, 0, 0, 1));
}

TEST(RichText, WhatItCannotReadStaysText) {
  // Unknown or malformed tags stay as written, while known ones vanish even if unclosed, or closed
  // without having been opened. Broken UTF-8 gives one replacement character for each bad byte:
  // two for a sequence cut short or overlong, three for a surrogate. A bad byte does not swallow
  // what follows, so the <u> after \xC3 is still read as a tag.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b>x</b>", "<b>x</b>"},
      {"1 < 2 <u>3", "1 < 2 3"},
      {"<color=#12>x<color=#GGGGGG>", "<color=#12>x<color=#GGGGGG>"},
      {"<alpha=#><>", "<alpha=#><>"},
      {"</color></u></link>x<link=", "x<link="},
      {"é€😺", "é€😺"},
      {"a\xFFz", "a\uFFFDz"},
      {"\xC3<u>z", "\uFFFDz"},
      {"\xE2\x82", "\uFFFD\uFFFD"},
      {"\xC0\x80", "\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(RichText::Parse(text).Plain(), plain) << text;
}

class Text : public EngineTest {
 protected:
  /// The lines of a text in a width that just holds `widest`.
  static std::vector<std::string> Wrapped(const std::string& text, std::string_view widest) {
    TextLayout layout;
    layout.SetText(RichText::Parse(widest));
    // Measures the sample with room to spare. Its width then becomes the limit for the text
    // itself.
    layout.Wrap(1000);
    const float width = layout.Width();
    layout.SetText(RichText::Parse(text));
    layout.Wrap(width);
    std::vector<std::string> lines;
    // Cuts the source by the letters' positions, which works for texts without tags and with one
    // byte to a letter.
    for (const auto& line : layout.Lines()) lines.push_back(text.substr(line.first, line.end - line.first));
    return lines;
  }

  /// In the middle of the screen.
  Label& MakeLabel(std::string_view text, const TextStyle& style, Vec2 size) {
    Node& node = Build([](Node& root) { root.Add<Canvas>(); }).AddChild("Label");
    node.SetSize(size);
    auto& label = node.Add<Label>();
    label.SetStyle(style);
    label.SetText(text);
    return label;
  }

  // Draws a new frame on each call, so a change to the label shows without a Step.
  const std::vector<platform::Vertex>& DrawnCorners() {
    Draw();
    return Device().screen.LastFrame().vertices;
  }
};

TEST_F(Text, WrapsBetweenWordsAndWithinOneOnlyWhenItMust) {
  // The space at the break stays with its line but does not count towards the width, which just
  // holds "one two".
  EXPECT_THAT(Wrapped("one two one", "one two"), ElementsAre("one two ", "one"));
  // A hyphen is a place to break, and is preferred to splitting "cream" although "cr" would still
  // fit.
  EXPECT_THAT(Wrapped("one ice-cream", "one ice-cr"), ElementsAre("one ice-", "cream"));
  EXPECT_THAT(Wrapped("a\n\nb", "wide enough"), ElementsAre("a\n", "\n", "b"));
  EXPECT_THAT(Wrapped("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
  // A line takes at least one letter however narrow it is, or wrapping would not get on.
  EXPECT_THAT(Wrapped("mm", ""), ElementsAre("m", "m"));
}

TEST_F(Text, AsksForTheHeightOfItsLinesAndForANewLayoutWhenItChanges) {
  Label& label = MakeLabel("Tofu naps in the sun", {.size = 50, .outline = 4, .wrap = true}, {100, 100});
  const float width = label.Measure(Axis::Horizontal).preferred;
  label.GetNode().SetSize({width, 100});
  // A line is 1.2 times the size: 50 gives 60. Five units less in width push the last word onto a
  // second line, hence 120.
  EXPECT_FLOAT_EQ(label.Measure(Axis::Vertical).preferred, 60);
  label.GetNode().SetSize({width - 5, 100});
  EXPECT_FLOAT_EQ(label.Measure(Axis::Vertical).preferred, 120);

  // Lets the layout settle, so that the flag tells of the texts set after it.
  Step();
  label.SetText("Tofu naps in the sun");
  EXPECT_FALSE(label.GetNode().IsLayoutDirty());
  label.SetText("Tofu wakes");
  EXPECT_TRUE(label.GetNode().IsLayoutDirty());
}

TEST_F(Text, ShrinksIntoItsRectangle) {
  MakeLabel("Congratulations", {.size = 100, .wrap = true, .minimumSize = 20}, {400, 300});

  const auto [left, right] = std::ranges::minmax(DrawnCorners(), {}, [](const auto& at) { return at.position.x; });
  // The rectangle is 400 wide around x = 540, so it runs from 340 to 740. The word is shrunk to
  // fill it and not broken, though wrapping is on.
  EXPECT_NEAR(left.position.x, 340, 15);
  EXPECT_NEAR(right.position.x, 740, 15);
}

TEST_F(Text, HiddenLettersKeepTheirPlace) {
  Label& label = MakeLabel("AVA", {}, {400, 100});
  const Vec2 first = DrawnCorners().front().position;

  label.SetText("A<alpha=#00>V<alpha=#00>A");
  // Four corners are one letter: the hidden ones are not drawn. The first keeps its position, so
  // they still count when the line is placed.
  ASSERT_EQ(DrawnCorners().size(), 4U);
  EXPECT_EQ(DrawnCorners().front().position, first);
}

TEST_F(Text, OutlinesLieUnderAllFills) {
  MakeLabel("a\nb", {.outline = 5}, {400, 200});

  std::vector<int> reds;
  // Four corners make a letter's quad, so one in four is enough. Black outlines have red 0, white
  // fills 255, and the second line's outline comes before the first line's fill.
  for (std::size_t i = 0; i < DrawnCorners().size(); i += 4) reds.push_back(DrawnCorners()[i].color[0]);
  EXPECT_THAT(reds, ElementsAre(0, 0, 255, 255));
}

TEST_F(Text, FindsTheLinkUnderOrNearAPoint) {
  Label& label = MakeLabel("<link=\"Miso\">Miso</link> sits far from\n<link=\"Tofu\">Tofu</link>",
                           {.size = 50, .align = TextAlign::Left, .anchor = TextAnchor::Top}, {800, 200});
  // The middle of the screen, (540, 1170), less half the width and plus half the height, as y
  // points up. Lines are 60 high, so -55 is in the first and -65 in the second. A miss by 12 still
  // finds the link, one by 40 below the last line does not.
  const Vec2 topLeft(140, 1270);

  EXPECT_EQ(label.LinkAt(topLeft + Vec2(50, -55)), "Miso");
  EXPECT_EQ(label.LinkAt(topLeft + Vec2(50, -65)), "Tofu");
  EXPECT_EQ(label.LinkAt(topLeft + Vec2(-12, -30)), "Miso");
  EXPECT_EQ(label.LinkAt(topLeft + Vec2(250, -30)), std::nullopt);
  EXPECT_EQ(label.LinkAt(topLeft + Vec2(50, -160)), std::nullopt);
}

}  // namespace
