// Substitutions typed on the scorebook screen's input line: the players
// they name on either side, and the change each makes.
#include "entry/scorebook/typedSubstitution.h"

#include <gtest/gtest.h>

#include "rosterGame.h"

namespace {

// Checks the two directions between a typed line and a substitution. playerNamed settles who is
// meant, as an id and a name or else a refusal; readTypedSubstitution builds the whole change from
// a line; typedFormOfSub turns a sub record back into a line. The fixture's read() passes the
// game's state and records as they are at the call, with the visitors as our side, so plays typed
// earlier in a test bear on the answer.
class typedSubstitutions : public rosterGame {
 public:
  typedChange read(const char* typed) const {
    return readTypedSubstitution(typed, game->state(), side::visitors, roster, game->records());
  }
};

TEST_F(typedSubstitutions, OurPlayersAreNamedAsTheRosterHasThem) {
  // A found player has an id, a name and an empty refusal; a refused one has only the refusal,
  // which quotes what was typed.
  const struct {
    const char* text;
    const char* id;
    const char* name;
    const char* refusal;
  } cases[] = {
      {"Jones, Jo", "jonej001", "Jo Jones", ""},
      {"jones", "jonej001", "Jo Jones", ""},
      {"Jo Jones", "jonej001", "Jo Jones", ""},
      {"#12", "jonej001", "Jo Jones", ""},
      {"Adams", "adama001", "Al Adams", ""},  // in the game already: his own id
      {"Smyth", "", "", "The roster has no player called Smyth."},
      {"#99", "", "", "No player of the roster wears #99."},
  };
  for (const auto& c : cases) {
    const namedPlayer named =
        playerNamed(c.text, side::visitors, side::visitors, game->state(), roster, game->records());
    EXPECT_EQ(named.id, c.id) << c.text;
    EXPECT_EQ(named.name, c.name) << c.text;
    EXPECT_EQ(named.refusal, c.refusal) << c.text;
  }
}

TEST_F(typedSubstitutions, TwoPlayersOfOneNameAskForTheFirstName) {
  // Amy joins the roster next to Jo, so the bare surname that found Jo before now fits two players
  // and has to be refused.
  std::istringstream in("Jones\r\nAmy\r\n1 0 22 6 0 180 3 4\r\n");
  playerList more;
  more.read(in);
  roster.insert(more[0]);
  EXPECT_EQ(playerNamed("Jones", side::visitors, side::visitors, game->state(), roster, game->records()).refusal,
            "The roster has more than one Jones; give the first name too (Jones, Amy).");
}

TEST_F(typedSubstitutions, TheOtherSidesPlayersAreWhoeverTheScorerNames) {
  const namedPlayer fresh = playerNamed("Smith", side::home, side::visitors, game->state(), roster, game->records());
  EXPECT_EQ(fresh.id, "opnt0010");
  EXPECT_EQ(fresh.name, "Smith");
  // Only a sub record in the game ties Smith to the id; the second lookup then finds him there,
  // whatever the letter case, and gives no new id.
  ASSERT_TRUE(game->add(makeRecord(recordType::sub, {fresh.id, fresh.name, "1", "1", "1"})).ok());
  const namedPlayer again = playerNamed("SMITH", side::home, side::visitors, game->state(), roster, game->records());
  EXPECT_EQ(again.id, "opnt0010");
}

TEST_F(typedSubstitutions, EachTypedFormMakesItsChange) {
  // The single puts a runner on first for PR1 to replace and leaves the visitors batting, which is
  // why the fielders below belong to the home side.
  type("S8");
  // Base is 0 except for a runner, and position is 0 except for a fielder. Smith and Lee both get
  // opnt0010 because reading a line adds no record.
  const struct {
    const char* typed;
    substitutionKind kind;
    side team;
    std::uint8_t base, position;
    const char* id;
  } cases[] = {
      {"PH Jones", substitutionKind::pinchHitter, side::visitors, 0, 0, "jonej001"},
      {"PR1 #12", substitutionKind::pinchRunner, side::visitors, 1, 0, "jonej001"},
      {"pr 1 Jones", substitutionKind::pinchRunner, side::visitors, 1, 0, "jonej001"},
      {"P Smith", substitutionKind::fielder, side::home, 0, 1, "opnt0010"},
      {"ss Lee", substitutionKind::fielder, side::home, 0, 6, "opnt0010"},
      {"6 Lee", substitutionKind::fielder, side::home, 0, 6, "opnt0010"},
  };
  for (const auto& c : cases) {
    const typedChange change = read(c.typed);
    ASSERT_TRUE(change.isOne) << c.typed;
    EXPECT_EQ(change.refusal, "") << c.typed;
    EXPECT_EQ(change.change.kind, c.kind) << c.typed;
    EXPECT_EQ(change.change.team, c.team) << c.typed;
    EXPECT_EQ(change.change.base, c.base) << c.typed;
    EXPECT_EQ(change.change.position, c.position) << c.typed;
    EXPECT_EQ(change.change.id, c.id) << c.typed;
  }
  // What has no role word in front, or no player after it, is no substitution.
  for (const char* typed : {"S8", "PH", "XX Jones", "PR Jones"}) EXPECT_FALSE(read(typed).isOne) << typed;
  EXPECT_EQ(read("PH Nobody").refusal, "The roster has no player called Nobody.");
}

TEST_F(typedSubstitutions, ASubRecordIsShownAsItWouldBeTyped) {
  type("S8");
  // Copied before the sub is added, since typedFormOfSub is given the state that the record was
  // applied to.
  const gameState before = game->state();
  ASSERT_TRUE(game->add(makeRecord(recordType::sub, {"jonej001", "Jo Jones", "0", "1", "12"})).ok());
  EXPECT_EQ(typedFormOfSub(before, game->records().back(), side::visitors, roster), "PR1 Jones, Jo");
  EXPECT_EQ(
      typedFormOfSub(before, makeRecord(recordType::sub, {"opnt0010", "Smith", "1", "1", "1"}), side::visitors, roster),
      "P Smith");
}

}  // namespace
