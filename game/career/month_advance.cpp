/*
 * Plays one month of the career: AdvanceMonth pays the running month's bills, sets new prices,
 * works through the managed slots, then turns the calendar and books the new month. The helpers
 * share the global world tables and depend on that order, since MonthlyExpenses[GameMonth] means
 * the month just paid before the calendar turns and the one being opened after it. A single
 * PopupId carries the news, so a later step either replaces it or stands back while PopupPending
 * holds.
 */
#include "game/career/month_advance.h"

#include <algorithm>
#include <iterator>

#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"

namespace {

// Every skill but charisma.
constexpr int TrainedSkills[] = {Endurance, Quickness, Agility, Strength, Technique, Stamina};
// The skill each training plan level raises: Running, Speed Bag, Rope, Weights, Sparring,
// Heavy Bag.
constexpr int PlanSkill[TrainingLevelCount] = {Endurance, Quickness, Agility,
                                               Strength,  Technique, Stamina};

bool PopupPending()
{
    return PopupId > 0;
}

// A message set whatever is pending, except over the one that ends the career: the click
// that closes it starts a new world, so it must be the one the player reads.
void RaisePopup(MessageId id)
{
    if (GameOver != 1)
        PopupId = id;
}

int16_t Short(long long value)
{
    return static_cast<int16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

int SlotBoxer(int slot)
{
    return TheManager.managedBoxers[slot];
}

void ReleaseBoxer(int slot, int16_t managerId, MessageId popup)
{
    const int boxer = SlotBoxer(slot);
    RaisePopup(popup);
    PopupBoxer = static_cast<int16_t>(boxer);
    Boxers[boxer].managerId = managerId;
    Boxers[boxer].contractMonths = 0;
    --ManagedBoxerCount;
    CloseUpSlots(slot);
}

// Decay comes first, gains second and the cap last, so no trained skill leaves here above its
// potential. Charisma is untouched.
void TrainBoxer(int slot, Boxer& boxer)
{
    int planSum = 0;
    for (int16_t level : TrainingPlan[slot])
        planSum += level;

    // Equipment bills above 30 $ make the decay negative: the skills then rise.
    const int equipment = MonthlyExpenses[GameMonth][1];
    // Equipment of 10 gives (3 - 1) / 40 = 0.05 lost per skill, and 50 gives -0.05, a small rise.
    const double decay = (3.0 - equipment / 10.0) / 40.0;
    for (int skill : TrainedSkills)
        boxer.skills[skill] = static_cast<float>(boxer.skills[skill] - decay);

    for (int level = 0; level < TrainingLevelCount; ++level) {
        // With plan level 10, training 5 and a draw of 25 the gain is 50 / 100 = 0.5; the cast
        // keeps the fraction.
        const double gain = static_cast<double>(TrainingPlan[slot][level] * TheManager.training) /
                            (Rnd(50) + 75);
        float& skill = boxer.skills[PlanSkill[level]];
        skill = static_cast<float>(skill + gain);
    }
    for (int skill : TrainedSkills)
        boxer.skills[skill] = std::min(boxer.skills[skill], static_cast<float>(boxer.potentials[skill]));

    // The draw is made only when the first test fails, so the plan and the health spending also
    // shift the later random numbers.
    if ((planSum > 20 && MonthlyExpenses[GameMonth][2] > 3) || Rnd(50) < 5)
        ++boxer.fitness;
    boxer.fitness = std::min<int16_t>(boxer.fitness, 10);
}

void MaybeOfferAdvert(int slot, const Boxer& boxer)
{
    // A higher weightClass narrows the draw and makes an offer likelier: the range is 50 at
    // weightClass 8 and 10 at 16.
    const int r = Rnd(std::max((18 - boxer.weightClass) * 5, 1));
    if (!(static_cast<float>(r) < boxer.skills[Charisma] && AdvertOffer.months[slot] == 0))
        return;
    const int r2 = Rnd(99);
    AdvertOffer.accepted[slot] = 0;
    // Each rnd is drawn in the order written, so the sums are built step by step.
    int amount = Rnd(2);
    amount += (17 - boxer.weightClass) * (Rnd(2) + 1) + 1;
    int kind = Rnd(2) + 1;
    const int months = Rnd(12) + 1;
    // r2 opens at most one of the two multiplied tiers. A boxer whose rank misses that tier's
    // limit keeps the basic amount and kind.
    if (r2 < 25 && boxer.rank < 30) {
        amount *= Rnd(7) + 1;
        kind = Rnd(3) + 2;
    }
    if (r2 >= 25 && r2 < 50 && boxer.rank < 50) {
        amount *= Rnd(4) + 1;
        kind = Rnd(3) + 4;
    }
    // The whole sum for all months, paid at once when accepted.
    SetMoney(AdvertOffer.amount[slot], static_cast<long long>(amount) * months);
    AdvertOffer.kind[slot] = static_cast<int16_t>(kind);
    AdvertOffer.months[slot] = static_cast<int16_t>(months);
}

// False when the only boxer's contract ran out: the career ends and the advance stops.
bool RunSlots()
{
    for (int k = 0; k < SlotCount; ++k) {
        TalkedThisMonth[k] = 0;
        if (AdvertOffer.accepted[k] == 1 && AdvertOffer.months[k] > 0)
            --AdvertOffer.months[k];
        if (SlotBoxer(k) == -1)
            continue;
        Boxer& boxer = Boxers[SlotBoxer(k)];
        --boxer.contractMonths;
        if (boxer.contractMonths < 1) {
            // Tested before the release, so the last boxer keeps his slot and managerId when the
            // career ends here, and GameMonth does not move.
            if (ManagedBoxerCount == 1) {
                RaisePopup(NoBoxersLeftMessage);
                GameOver = 1;
                return false;
            }
            ReleaseBoxer(k, FreeBoxer, ContractExpiredMessage);
            // The boxer who moved into this slot skips this month's count-down.
            if (SlotBoxer(k) == -1)
                continue;
        }
        // Looked up again because after a release the earlier reference still means the boxer who
        // left.
        Boxer& trained = Boxers[SlotBoxer(k)];
        TrainBoxer(k, trained);
        MaybeOfferAdvert(k, trained);
    }
    return true;
}

// Skills summing to 350 at weightClass 10 and age 27 give 350 * 10 / 5 = 700. The age band is at
// least 1, so ages under 5 do not divide by zero.
int16_t YearEndValue(const Boxer& boxer)
{
    float sum = 0.0f;
    for (float skill : boxer.skills)
        sum += skill;
    const int ageBand = std::max(boxer.age / 5, 1);
    return Short(static_cast<long long>(sum * static_cast<float>(20 - boxer.weightClass) /
                                        static_cast<float>(ageBand)));
}

// Skill and potential lose separately drawn amounts. Either may sink below its floor here;
// ApplyFloors lifts it later in the same advance.
void Decline(Boxer& boxer)
{
    for (int skill : {Agility, Endurance, Quickness, Strength, Stamina}) {
        boxer.skills[skill] -= static_cast<float>(Rnd(4) + 1);
        boxer.potentials[skill] = Short(boxer.potentials[skill] - (Rnd(4) + 1));
    }
    boxer.skills[Technique] -= static_cast<float>(Rnd(2) + 1);
    boxer.potentials[Technique] = Short(boxer.potentials[Technique] - (Rnd(2) + 1));
}

void TurnOfTheYear()
{
    for (int k = 0; k < SlotCount; ++k) {
        if (SlotBoxer(k) == -1)
            continue;
        Boxer& boxer = Boxers[SlotBoxer(k)];
        ++boxer.age;
        if (boxer.age > 33)
            Decline(boxer);
        // A retirement needs the popup to itself. If another message is waiting, retiring stays 1
        // and the boxer is kept until a later turn of the year.
        if (boxer.retiring == 1 && !PopupPending()) {
            // The last boxer may retire too: the career goes on with none.
            ReleaseBoxer(k, RetiredBoxer, RetiredMessage);
            if (SlotBoxer(k) == -1)
                continue;
        }
        Boxer& current = Boxers[SlotBoxer(k)];
        if (current.age > 35) {
            // A higher manager charisma makes the notice rarer. The release test above has already
            // run, so a boxer marked now goes next year at the earliest.
            const bool told = TheManager.charisma < Rnd(50);
            if (told && !PopupPending() && ManagedBoxerCount > 1) {
                current.retiring = 1;
                PopupId = RetiringNextYearMessage;
                PopupBoxer = static_cast<int16_t>(SlotBoxer(k));
            }
        }
        current.value = YearEndValue(current);
    }
}

void BookNewMonth()
{
    for (int column = 0; column < 3; ++column) {
        SetMoney(MonthlyIncome[GameMonth][column], 0);
        SetMoney(MonthlyExpenses[GameMonth][column], 0);
    }
    // Both bills are only booked here; the next AdvanceMonth takes them from the bank, and
    // TrainBoxer then reads them.
    SetMoney(MonthlyExpenses[GameMonth][1], KitPrices[std::clamp<int>(ChosenKit, 0, 3)]);
    SetMoney(MonthlyExpenses[GameMonth][2], HealthPrices[std::clamp<int>(ChosenHealth, 0, 2)]);

    // Cut to a whole number at each boxer: charisma 60 and then 40 take 1 + 2.4 to 3, then 3 + 1.6
    // to 4.
    int fans = 1;
    for (int k = 0; k < SlotCount; ++k) {
        if (SlotBoxer(k) != -1)
            fans = static_cast<int>(fans + Boxers[SlotBoxer(k)].skills[Charisma] / 25.0);
    }
    if (fans <= 0)
        fans = 1;
    const int fanClub = Rnd(fans);
    SetMoney(MonthlyIncome[GameMonth][2], fanClub);
    AddMoney(BankBalance, fanClub);
}

void MoveReputation()
{
    int wins = 0;
    int losses = 0;
    int draws = 0;
    for (int16_t result : LastResults) {
        wins += result == WinResult;
        losses += result == LossResult;
        draws += result == DrawResult;
    }
    int reputation = TheManager.reputation;
    if (wins > losses + draws)
        ++reputation;
    if (losses > wins + draws)
        --reputation;
    TheManager.reputation = static_cast<int16_t>(std::clamp(reputation, 0, 9));
}

// The event that happened, whose picture the message shows, or NoMessage.
MessageId RandomEvent()
{
    if (!(Rnd(150) < 5) || PopupPending())
        return NoMessage;
    const auto id = static_cast<MessageId>(FirstEventMessage + Rnd(4));
    // The events that hit a boxer need one; with none managed nothing happens.
    if (id != DonationMessage && ManagedBoxerCount < 1)
        return NoMessage;
    PopupId = id;
    // For a donation this is the hundreds paid: a draw of 2 gives 3, so 300. For the other events
    // it is overwritten with the slot of the boxer hit.
    RandomEventValue = static_cast<int16_t>(Rnd(5) + 1);
    if (id == DonationMessage) {
        AddMoney(BankBalance, RandomEventValue * 100);
        return id;
    }
    RandomEventValue = static_cast<int16_t>(Rnd(ManagedBoxerCount));
    const int hit = SlotBoxer(RandomEventValue);
    if (hit == -1)
        return id;
    Boxer& boxer = Boxers[hit];
    if (id == BrokenHeartMessage)
        boxer.morale = 1;
    else if (id == CarAccidentMessage)
        boxer.fitness = 1;
    else {
        // No upper limit here: this event is the one way past 99.
        for (int skill : {Stamina, Strength, Quickness, Agility, Charisma, Technique, Endurance})
            boxer.potentials[skill] = Short(boxer.potentials[skill] + Rnd(2));
    }
    return id;
}

void ApplyFloors()
{
    for (int k = 0; k < SlotCount; ++k) {
        if (SlotBoxer(k) == -1)
            continue;
        Boxer& boxer = Boxers[SlotBoxer(k)];
        for (int skill : TrainedSkills) {
            boxer.skills[skill] = std::max(boxer.skills[skill], 1.0f);
            boxer.potentials[skill] = std::max<int16_t>(boxer.potentials[skill], 2);
        }
    }
}

} // namespace

// Rising order reads each entry before it is overwritten, and the tables move together because all
// are indexed by slot. ManagedBoxerCount and the boxer's own record are left to the caller, as in
// ReleaseBoxer.
void CloseUpSlots(int slot)
{
    for (int j = slot; j < SlotCount - 1; ++j) {
        TheManager.managedBoxers[j] = TheManager.managedBoxers[j + 1];
        AdvertOffer.amount[j] = AdvertOffer.amount[j + 1];
        AdvertOffer.kind[j] = AdvertOffer.kind[j + 1];
        AdvertOffer.months[j] = AdvertOffer.months[j + 1];
        AdvertOffer.accepted[j] = AdvertOffer.accepted[j + 1];
        FightSet[j] = FightSet[j + 1];
        TalkedThisMonth[j] = TalkedThisMonth[j + 1];
        TrainingPoints[j] = TrainingPoints[j + 1];
        std::copy(std::begin(TrainingPlan[j + 1]), std::end(TrainingPlan[j + 1]), TrainingPlan[j]);
    }
    const int last = SlotCount - 1;
    TheManager.managedBoxers[last] = -1;
    AdvertOffer.amount[last] = 0;
    AdvertOffer.kind[last] = 0;
    AdvertOffer.months[last] = 0;
    AdvertOffer.accepted[last] = 0;
    FightSet[last] = 0;
    TalkedThisMonth[last] = 0;
    TrainingPoints[last] = 25;
    std::fill(std::begin(TrainingPlan[last]), std::end(TrainingPlan[last]), int16_t{0});
}

MessageId AdvanceMonth()
{
    std::fill(std::begin(FightSet), std::end(FightSet), uint8_t{0});
    ContractWarningShown = 0;
    AddMoney(BankBalance, -static_cast<long long>(MonthlyExpenses[GameMonth][1]));
    AddMoney(BankBalance, -static_cast<long long>(MonthlyExpenses[GameMonth][2]));

    // Taken before this month's contracts run out. Kit 2 with 3 boxers and a draw of 4 costs (8 +
    // 4 + 3) * 3 = 45.
    const int boxers = ManagedBoxerCount;
    for (int i = 0; i < 4; ++i)
        KitPrices[i] = Short((2 * i * i + Rnd(5 * i + 1) + 3) * boxers);
    KitPrices[3] = Short(KitPrices[3] + 5);
    for (int i = 0; i < 3; ++i)
        HealthPrices[i] = Short((i * i + 8 * i + 2) * boxers);

    if (BankBalance < 0) {
        // Counted over the whole career, not in a row.
        if (MonthsInRed < 6) {
            PopupId = BankInRedMessage;
            ++MonthsInRed;
        }
        // Not an else: the sixth month in red raises the count to 6 just above and ends the career
        // at once, replacing the warning.
        if (MonthsInRed == 6) {
            PopupId = BankruptcyMessage;
            GameOver = 1;
            MonthsInRed = 0;
        }
    }

    if (!RunSlots())
        return NoMessage;

    ++GameMonth;
    if (GameMonth > 11) {
        GameMonth = 0;
        ++GameYear;
        TurnOfTheYear();
        ++TheManager.age;
    }

    BookNewMonth();
    MoveReputation();
    const MessageId event = RandomEvent();

    // A busy PopupId only delays this warning: the flag is set when it is shown, so later months
    // at age 60 try again.
    if (!PopupPending() && TheManager.age == 60 && CareerEndWarned == 0) {
        PopupId = CareerEndingMessage;
        CareerEndWarned = 1;
    }
    if (TheManager.age == 61) {
        // Raised before GameOver is set, as RaisePopup refuses afterwards; a bankruptcy message
        // from this same advance therefore stays.
        RaisePopup(EndOfCareerMessage);
        GameOver = 1;
    }
    // Comes after the last change to the skills, since both training and Decline can push them
    // under the floor.
    ApplyFloors();
    SelectedBoxer = -1;
    return event;
}

bool IsDueThisMonth(int month, int year)
{
    if (GameMonth == 11)
        return month == 0 && year > GameYear;
    return month == GameMonth + 1 && year == GameYear;
}

bool IsFightOfTheMonth(const Fight& fight)
{
    // A boxerA that is no boxer must be turned away before it indexes Boxers below.
    if (fight.winner != -1 || !IsBoxer(fight.boxerA))
        return false;
    return IsDueThisMonth(fight.month, fight.year) && Boxers[fight.boxerA].managerId == ManagedByPlayer;
}

bool PlayerHasFightOfTheMonth()
{
    for (const Fight& fight : Fights)
        if (IsFightOfTheMonth(fight))
            return true;
    return false;
}
