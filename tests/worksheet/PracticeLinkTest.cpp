/*
 * Checks that an assignment problem survives being written into the fragment of a link and read
 * back, and that unusable fragments are refused with a reason. Writing and reading are tested as a
 * pair, first on one link spelled out in full and then on 300 generated problems. Hand-written
 * fragments then exercise the reader alone, with expected problems built from plain text. A
 * reading carries either a problem or a fault, and the refusal sentence is made from that reading
 * in the language asked for.
 */
#include "PracticeLink.h"
#include "TextbookText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(PracticeLink, WritesTheProblemInTheFragmentAndReadsItBack)
{
    const Problem problem = ProblemFromText(ObjectiveMode::Maximum, "9 2.5 x / -6 4 3");
    // The base address already has a fragment, which must be replaced and not appended to. The
    // forbidden cell typed as "x" is written as "M", and the last argument becomes the "adim"
    // parameter.
    const std::string link = PracticeLink("https://okul.example/atama/index.html#eski", problem, 3);
    EXPECT_EQ(link, "https://okul.example/atama/index.html#coz?amac=max&p=9,2.5,M/-6,4,3&adim=3");

    const PracticeLinkReading reading = ReadPracticeLink(link.substr(link.find('#')));
    ASSERT_TRUE(reading.problem) << PracticeLinkRefusalText(reading, SheetLanguage::English);
    EXPECT_EQ(*reading.problem, problem);
    EXPECT_EQ(reading.studentSteps, 3u);
}

// Random problems of every shape, with forbidden cells, decimals and
// negatives, come back as they went.
TEST(PracticeLink, EveryProblemComesBackAsItWent)
{
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        Problem problem;
        problem.rows = 1 + random() % MaxProblemSide;
        problem.columns = 1 + random() % MaxProblemSide;
        problem.mode = random() % 2 ? ObjectiveMode::Maximum : ObjectiveMode::Minimum;
        for (std::size_t i = 0; i < problem.rows * problem.columns; ++i) {
            // About one cell in seven is left empty, meaning forbidden. The others run from
            // -1000000000 to 1000000000 units; the cast to a signed type comes before the
            // subtraction, since the engine's unsigned result would wrap below zero.
            if (random() % 7 == 0) problem.cells.emplace_back();
            else problem.cells.emplace_back(Decimal::FromUnits(static_cast<std::int64_t>(random() % 2'000'000'001) -
                                                               1'000'000'000));
        }
        const std::string link = PracticeLink("a", problem);
        // The allowed set has no '%', so the link needs no escaping, and no 'd', so no "adim"
        // parameter appears when no step count was given.
        EXPECT_EQ(link.find_first_not_of("a#coz?=&/,.-0123456789Mminpx"), std::string::npos) << link;
        // The base address is the single letter "a", so dropping one character leaves the fragment
        // with its '#'.
        const PracticeLinkReading reading = ReadPracticeLink(link.substr(1));
        ASSERT_TRUE(reading.problem) << link;
        EXPECT_EQ(*reading.problem, problem) << link;
        EXPECT_FALSE(reading.studentSteps);
    }
}

TEST(PracticeLink, ReadsWhatProgramsDoToAddresses)
{
    const struct {
        const char* fragment;
        const char* problem;
        ObjectiveMode mode;
    } cases[] = {
        {"coz?p=1,2/3,4", "1 2 / 3 4", ObjectiveMode::Minimum},                 // without '#', no objective
        {"#coz?p=1%2C2%2F3%2c4&amac=min", "1 2 / 3 4", ObjectiveMode::Minimum},  // percent-escaped
        {"#coz?amac=max&yeni=1&p=1,2/3,4&", "1 2 / 3 4", ObjectiveMode::Maximum}, // an unknown parameter, a trailing '&'
        {"#coz?p=12.5,M/7,-1", "12.5 x / 7 -1", ObjectiveMode::Minimum},
    };
    for (const auto& c : cases) {
        const PracticeLinkReading reading = ReadPracticeLink(c.fragment);
        ASSERT_TRUE(reading.problem) << c.fragment << ": " << PracticeLinkRefusalText(reading, SheetLanguage::English);
        EXPECT_EQ(*reading.problem, ProblemFromText(c.mode, c.problem)) << c.fragment;
    }
}

TEST(PracticeLink, RefusesWhatItCannotOpenAndSaysWhy)
{
    // The cases cover both ends of a limit where there is one: "adim" accepts 1 to 999, so 0 and
    // 1000 are refused. In "1,2/3" the second row has one value where the first has two, and the
    // sentence must name row 2.
    const struct {
        const char* fragment;
        PracticeLinkFault fault;
        const char* inTurkish; // a piece of the sentence
    } cases[] = {
        {"#pencere", PracticeLinkFault::NotPractice, "\"pencere\" ile başlıyor"},
        {"", PracticeLinkFault::NotPractice, "\"coz?\" ile başlamalı"},
        {"#coz?amac=min", PracticeLinkFault::NoProblem, "problem yok"},
        {"#coz?p=", PracticeLinkFault::NoProblem, "problem yok"},
        {"#coz?p=1,2%2", PracticeLinkFault::BadEscape, "onaltılık"},
        {"#coz?p=1%G1", PracticeLinkFault::BadEscape, "onaltılık"},
        {"#coz?p=1&amac=enaz", PracticeLinkFault::BadObjective, "\"enaz\""},
        {"#coz?p=1&adim=0", PracticeLinkFault::BadSteps, "\"0\""},
        {"#coz?p=1&adim=1000", PracticeLinkFault::BadSteps, "1 ile 999"},
        {"#coz?p=1&adim=2a", PracticeLinkFault::BadSteps, "\"2a\""},
        {"#coz?p=1&adim=", PracticeLinkFault::BadSteps, "\"\""},
        {"#coz?p=1&p=2", PracticeLinkFault::Repeated, "\"p\" iki kez"},
        {"#coz?p=1,2/3", PracticeLinkFault::ProblemRefused, "2. satır"},
        {"#coz?p=1,a", PracticeLinkFault::ProblemRefused, "\"a\" bir sayı değil"},
    };
    for (const auto& c : cases) {
        const PracticeLinkReading reading = ReadPracticeLink(c.fragment);
        EXPECT_FALSE(reading.problem) << c.fragment;
        EXPECT_EQ(reading.fault, c.fault) << c.fragment;
        const std::string turkish = PracticeLinkRefusalText(reading, SheetLanguage::Turkish);
        EXPECT_NE(turkish.find(c.inTurkish), std::string::npos) << c.fragment << ": " << turkish;
        EXPECT_FALSE(PracticeLinkRefusalText(reading, SheetLanguage::English).empty()) << c.fragment;
    }
    // A long foreign fragment is quoted only in part.
    const std::string long_(500, 'q');
    // The size is in bytes, and the 500 letters alone would exceed 250, so quoting the fragment
    // whole fails here.
    EXPECT_LT(PracticeLinkRefusalText(ReadPracticeLink(long_), SheetLanguage::Turkish).size(), 250u);
}

} // namespace
