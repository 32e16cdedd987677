#include "automation/AutoplayBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/GameStoveController.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateController.h"
#include "kitchen/ProductController.h"
#include "kitchen/ReadyToDeliverHolder.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/RedyMadeServeItemControler.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/Stove.h"
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Blueberries.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"
#include "level/User.h"
#include "level/UserController.h"
#include "model/GamePlayState.h"
#include "model/ServeItem.h"

namespace {

// A crepe closer than this to burning is moved (or a plate made free for it) before anything else.
constexpr float kRescueSeconds = 3.0f;
constexpr double kEpsilon = 1e-6;

// What a plate holds, or what a customer wants, in the breakfast house.
enum class Dish { None, Crape, Choc, ChocStraw, Cream, CreamBlue, Coffee, Other };

Dish DishOfName(const std::string& name) {
    if (name == "crape") return Dish::Crape;
    if (name == "crapeChocolate") return Dish::Choc;
    if (name == "crapeChocolateStraberry") return Dish::ChocStraw;
    if (name == "crapeWhiteCream") return Dish::Cream;
    if (name == "crapeWhiteBlueBerries") return Dish::CreamBlue;
    if (name == "drink") return Dish::Coffee;
    return Dish::Other;
}

Dish DishOf(const ServeItem* item) {
    if (item == nullptr) return Dish::None;
    return item->TableNo() == 1 ? DishOfName(item->Name()) : Dish::Other;
}

bool IsCrepeDish(Dish d) {
    return d == Dish::Crape || d == Dish::Choc || d == Dish::ChocStraw || d == Dish::Cream || d == Dish::CreamBlue;
}

enum Topping { kChocolate, kWhiteCream, kStrawberry, kBlueberries, kToppings };

const char* ToppingName(int t) {
    static const char* names[] = {"chocolate", "white cream", "strawberry", "blueberries"};
    return names[t];
}

// The crepe with one topping more, as the kitchen's recipes see it.
Dish AfterTopping(Dish content, int topping) {
    if (content == Dish::Crape && topping == kChocolate) return Dish::Choc;
    if (content == Dish::Crape && topping == kWhiteCream) return Dish::Cream;
    if (content == Dish::Choc && topping == kStrawberry) return Dish::ChocStraw;
    if (content == Dish::Cream && topping == kBlueberries) return Dish::CreamBlue;
    return Dish::Other;
}

// How far `content` has come towards `want`: 4 done, 2 a topping on its way,
// 1 a plain crepe that can still become it, 0 not on its way at all.
int Progress(Dish content, Dish want) {
    if (content == want) return 4;
    if (content == Dish::Crape && IsCrepeDish(want)) return 1;
    if (content == Dish::Choc && want == Dish::ChocStraw) return 2;
    if (content == Dish::Cream && want == Dish::CreamBlue) return 2;
    return 0;
}

struct StoveView {
    enum State { Free, Cooking, Cooked, Burnt };
    State state = Free;
    CookingItem* item = nullptr;
    float burnLeft = 0.0f;  // seconds, while cooked
};

struct PlateView {
    Plate* plate = nullptr;
    Dish content = Dish::None;
    bool crepe = false;
    bool slot1 = false;
    bool slot2 = false;
    bool chocolate = false;
    bool whiteCream = false;
};

struct Want {
    Dish dish = Dish::None;
    const ServeItem* item = nullptr;
    const User* user = nullptr;
};

struct KitchenView {
    engine::SceneObject* crapeSource = nullptr;
    std::array<engine::SceneObject*, kToppings> toppings{};
    std::vector<StoveView> stoves;
    std::vector<PlateView> plates;  // usable plates, in the kitchen's order of preference
    std::vector<ReadyToServeItem*> cups;
    std::vector<Want> wants;        // open orders, earliest customer first
    bool noBurn = false;
    bool noTrash = false;
};

bool Shown(const engine::SceneObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

PlateView ViewOf(Plate& plate) {
    PlateView view;
    view.plate = &plate;
    view.crepe = plate.isHeadItemIsKeepInPlate;
    view.slot1 = plate.isOneAddOneIskeepInPlate;
    view.slot2 = plate.isTwoAddOnKeepInPlate;
    bool crape = false, strawberry = false, blueberries = false;
    for (const std::string& title : plate.platesProdcuctList) {
        crape = crape || title == "Rest1_Crape";
        view.chocolate = view.chocolate || title == "Res1_Chocolate";
        view.whiteCream = view.whiteCream || title == "Rest1_Paneer";
        strawberry = strawberry || title == "Rest1_Strawberry";
        blueberries = blueberries || title == "Rest1_BlueBerries";
    }
    const size_t n = plate.platesProdcuctList.size();
    if (n == 0)
        view.content = Dish::None;
    else if (!crape)
        view.content = Dish::Other;
    else if (n == 1)
        view.content = Dish::Crape;
    else if (n == 2 && view.chocolate)
        view.content = Dish::Choc;
    else if (n == 2 && view.whiteCream)
        view.content = Dish::Cream;
    else if (n == 3 && view.chocolate && strawberry)
        view.content = Dish::ChocStraw;
    else if (n == 3 && view.whiteCream && blueberries)
        view.content = Dish::CreamBlue;
    else
        view.content = Dish::Other;
    return view;
}

bool ReadKitchen(KitchenView& k) {
    RestaurantController* restaurant = RestaurantController::instance;
    UserController* customers = UserController::instance;
    if (restaurant == nullptr || customers == nullptr) return false;

    if (ProductController* products = restaurant->restaurantProductController.Get()) {
        for (const auto& ref : products->clickItems) {
            ClickItem* item = ref.Get();
            if (item == nullptr || !Shown(item->Owner())) continue;
            engine::SceneObject* object = item->Owner();
            if (dynamic_cast<Restaurant1_Crape*>(item)) k.crapeSource = object;
            if (dynamic_cast<Restaurant1_Chocolate*>(item)) k.toppings[kChocolate] = object;
            if (dynamic_cast<Restauarant1_WhiteCream*>(item)) k.toppings[kWhiteCream] = object;
            if (dynamic_cast<Restuarant1_Strawberry*>(item)) k.toppings[kStrawberry] = object;
            if (dynamic_cast<Restuarant1_Blueberries*>(item)) k.toppings[kBlueberries] = object;
        }
    }
    if (GameStoveController* stoves = restaurant->gameStoveController.Get()) {
        for (const auto& ref : stoves->Stove) {
            Stove* stove = ref.Get();
            if (stove == nullptr || !stove->isOvenIsUnlock || !Shown(stove->Owner())) continue;
            StoveView view;
            if (!stove->isOvenIsEmpty) {
                view.state = StoveView::Cooking;
                view.item = stove->cookingItem.Get();
                if (view.item && view.item->isBurn) {
                    view.state = StoveView::Burnt;
                } else if (view.item && view.item->isCooked) {
                    view.state = StoveView::Cooked;
                    const engine::Image* timer = stove->timerFillViewImg.Get();
                    const float filled = timer && Shown(timer->Owner()) ? timer->fillAmount : 0.0f;
                    view.burnLeft = (1.0f - filled) * stove->combustionDuration;
                }
            }
            k.stoves.push_back(view);
        }
    }
    if (PlateController* plates = restaurant->restuarantPlateController.Get()) {
        for (const auto& ref : plates->plates) {
            Plate* plate = ref.Get();
            if (plate == nullptr || !plate->isplateIsAbleToUse || !Shown(plate->Owner())) continue;
            k.plates.push_back(ViewOf(*plate));
        }
    }
    if (RedyMadeServeItemControler* holders = restaurant->PreparedServiceAdministrator.Get()) {
        for (const auto& ref : holders->container) {
            ReadyToDeliverHolder* holder = ref.Get();
            if (holder == nullptr || !Shown(holder->Owner())) continue;
            for (const auto& child : holder->Owner()->Children()) {
                auto* cup = child->GetComponent<ReadyToServeItem>();
                if (cup && cup->isPlacedOnHolder && Shown(child.get())) k.cups.push_back(cup);
            }
        }
    }
    for (const auto& ref : customers->presentUser) {
        const User* user = ref.Get();
        if (user == nullptr || !user->isUserOrderBoXIsOpen || user->OrderBoxClosedThisVisit()) continue;
        for (const ServeItem* item : user->UserServeItemDetail) k.wants.push_back({DishOf(item), item, user});
    }
    k.noBurn = GamePlayState::fireProofSideTargetActive;
    k.noTrash = GamePlayState::dontTreshItemIfSideIsActive;
    return true;
}

// Gives each open crepe order (earliest first) the plate that is furthest on
// its way to it. `assignment[i]` is the want given plate i, or -1. The score
// counts progress, earlier orders a little more.
long Match(const std::vector<Dish>& contents, const std::vector<Want>& wants, std::vector<int>* assignment) {
    std::vector<int> given(contents.size(), -1);
    long score = 0;
    for (size_t w = 0; w < wants.size(); ++w) {
        if (!IsCrepeDish(wants[w].dish)) continue;
        int best = -1;
        int bestProgress = 0;
        for (size_t p = 0; p < contents.size(); ++p) {
            if (given[p] >= 0 || contents[p] == Dish::None) continue;
            const int progress = Progress(contents[p], wants[w].dish);
            if (progress > bestProgress) {
                best = static_cast<int>(p);
                bestProgress = progress;
            }
        }
        if (best < 0) continue;
        given[static_cast<size_t>(best)] = static_cast<int>(w);
        score += bestProgress * (1000L - static_cast<long>(std::min<size_t>(w, 999)));
    }
    if (assignment) *assignment = std::move(given);
    return score;
}

// The plate the kitchen would give a topping: the first usable plate with a
// crepe and the slot that topping may take.
int RouteTopping(const std::vector<PlateView>& plates, int topping) {
    for (size_t i = 0; i < plates.size(); ++i) {
        const PlateView& p = plates[i];
        if (!p.crepe) continue;
        if (!p.slot1 && (topping == kChocolate || topping == kWhiteCream)) return static_cast<int>(i);
        if (!p.slot2 && ((topping == kStrawberry && p.chocolate) || (topping == kBlueberries && p.whiteCream)))
            return static_cast<int>(i);
    }
    return -1;
}

enum Kind { kMoveCrepe = 1, kStartCrepe, kThrowBurnt, kServe, kAddTopping, kDiscard };

// Lower runs first.
enum Priority { kRescue = 0, kFreeToaster = 1, kFeedToaster = 2, kServeDish = 3, kTopping = 4, kUnstick = 5 };

struct Candidate {
    std::tuple<int, uint32_t, uint32_t, int> key;
    int priority = 0;
    float order = 0.0f;
    engine::SceneObject* target = nullptr;
    std::string action;
    int taps = 1;
};

Candidate Make(Kind kind, int detail, int priority, float order, engine::SceneObject* target, std::string action,
               int taps = 1) {
    const engine::HandleId id = target->Handle();
    return Candidate{{kind, id.index, id.generation, detail}, priority, order, target, std::move(action), taps};
}

// The first open customer who would take a dish, as the customer flow picks.
const User* Receiver(const KitchenView& k, const ServeItem* dish) {
    for (const Want& w : k.wants)
        if (w.item == dish) return w.user;
    return nullptr;
}

std::vector<Candidate> Plan(const KitchenView& k) {
    std::vector<Candidate> out;
    std::vector<Dish> contents;
    for (const PlateView& p : k.plates) contents.push_back(p.content);
    std::vector<int> assignment;
    const long score = Match(contents, k.wants, &assignment);

    int freePlates = 0;
    int wantedPlates = 0;  // finished dishes someone is waiting for: they leave soon
    for (const PlateView& p : k.plates) {
        if (!p.crepe) ++freePlates;
        if (p.plate->serveIdentifier && Receiver(k, p.plate->serveIdentifier)) ++wantedPlates;
    }
    int onStoves = 0;
    bool freeStove = false;
    float soonestBurn = 1e9f;
    for (const StoveView& s : k.stoves) {
        if (s.state == StoveView::Cooking || s.state == StoveView::Cooked) ++onStoves;
        if (s.state == StoveView::Free) freeStove = true;
        if (s.state == StoveView::Cooked) soonestBurn = std::min(soonestBurn, s.burnLeft);
    }
    int crepeWants = 0;
    for (const Want& w : k.wants) crepeWants += IsCrepeDish(w.dish) ? 1 : 0;
    int matched = 0;
    for (int a : assignment) matched += a >= 0 ? 1 : 0;
    const int uncovered = crepeWants - matched;

    // Cooked crepes to plates: this also frees the toaster.
    for (const StoveView& s : k.stoves) {
        if (s.state == StoveView::Cooked && s.item && freePlates > 0)
            out.push_back(Make(kMoveCrepe, 0, s.burnLeft < kRescueSeconds ? kRescue : kFreeToaster, s.burnLeft,
                               s.item->Owner(), "crepe to plate"));
        if (s.state == StoveView::Burnt && s.item && !k.noTrash)
            out.push_back(Make(kThrowBurnt, 0, kFreeToaster, 0.0f, s.item->Owner(), "throw burnt crepe"));
    }

    // A new crepe when one is wanted, or as a spare when a plate is free for it.
    // While burning or throwing away would break the side target, only when a
    // plate will be there for it.
    if (k.crapeSource && freeStove) {
        const bool wanted = onStoves < uncovered;
        const bool spare = onStoves < freePlates;
        const bool safe = !(k.noBurn || k.noTrash) || onStoves < freePlates + wantedPlates;
        if ((wanted || spare) && safe)
            out.push_back(Make(kStartCrepe, 0, kFeedToaster, 0.0f, k.crapeSource, "start crepe"));
    }

    // Serving: finished plates and cups someone waits for, least patient
    // first; but not a plate an earlier order needs as the start of its dish.
    for (size_t i = 0; i < k.plates.size(); ++i) {
        const PlateView& p = k.plates[i];
        const ServeItem* dish = p.plate->serveIdentifier;
        if (dish == nullptr || !p.crepe) continue;
        if (assignment[i] >= 0 && k.wants[static_cast<size_t>(assignment[i])].dish != p.content) continue;
        if (const User* user = Receiver(k, dish))
            out.push_back(Make(kServe, static_cast<int>(DishOf(dish)), kServeDish, user->WaitingFill(),
                               p.plate->Owner(), "serve " + dish->Name()));
    }
    for (ReadyToServeItem* cup : k.cups) {
        if (const User* user = Receiver(k, cup->serveIdentifier))
            out.push_back(Make(kServe, static_cast<int>(Dish::Coffee), kServeDish, user->WaitingFill(), cup->Owner(),
                               "serve " + cup->serveIdentifier->Name()));
    }

    // Toppings: the one that brings the plates closest to the open orders.
    for (int t = 0; t < kToppings; ++t) {
        if (k.toppings[static_cast<size_t>(t)] == nullptr) continue;
        const int plate = RouteTopping(k.plates, t);
        if (plate < 0) continue;
        std::vector<Dish> after = contents;
        after[static_cast<size_t>(plate)] = AfterTopping(contents[static_cast<size_t>(plate)], t);
        const long gain = Match(after, k.wants, nullptr) - score;
        if (gain > 0)
            out.push_back(Make(kAddTopping, t * 16 + static_cast<int>(contents[static_cast<size_t>(plate)]), kTopping,
                               -static_cast<float>(gain), k.toppings[static_cast<size_t>(t)],
                               std::string("add ") + ToppingName(t)));
    }

    // Throwing a plate away, by a multi-tap: to make room for a crepe about to
    // burn, or when orders wait, no plate is free (for the next crepe, or the
    // one done on the toaster) and a plate holds what nobody wants.
    if (!k.noTrash && freePlates == 0) {
        const bool rescue = soonestBurn < kRescueSeconds + 1.0f;
        const bool crepeWaiting = soonestBurn < 1e9f;
        const bool stuck = uncovered > 0 && (onStoves == 0 || crepeWaiting);
        int victim = -1;
        for (size_t i = 0; i < k.plates.size() && victim < 0; ++i) {
            const bool wantedNow = k.plates[i].plate->serveIdentifier && Receiver(k, k.plates[i].plate->serveIdentifier);
            if (assignment[i] < 0 && !wantedNow && (k.plates[i].content != Dish::Crape || k.noBurn))
                victim = static_cast<int>(i);
        }
        // Burning breaks a no-burn side target: any plate goes before that, the least advanced first.
        if (victim < 0 && rescue && k.noBurn && !k.plates.empty()) victim = static_cast<int>(k.plates.size()) - 1;
        if (victim >= 0 && (rescue || stuck)) {
            const int taps = std::max(1, GameBusinessModel::DiscardModeValue());
            out.push_back(Make(kDiscard, 0, rescue ? kRescue : kUnstick, 0.0f, k.plates[static_cast<size_t>(victim)].plate->Owner(),
                               "throw plate away", taps));
        }
    }
    return out;
}

}  // namespace

AutoplayBot::AutoplayBot(TapRate rate) : rate_(rate) {}
AutoplayBot::AutoplayBot() : AutoplayBot(TapRate{}) {}

void AutoplayBot::Attach(engine::Engine& world, const std::shared_ptr<AutoplayBot>& bot) {
    std::weak_ptr<AutoplayBot> weak = bot;
    world.AddFrameEndCallback([weak] {
        if (auto alive = weak.lock()) alive->Tick();
    });
}

void AutoplayBot::Tap(engine::SceneObject* object, const std::string& action, double now) {
    engine::Engine::Current().TapObject(object);
    ++taps_;
    lastTap_ = now;
    lastAction_ = action;
}

void AutoplayBot::Tick() {
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& world = engine::Engine::Current();
    const double now = world.GetTime().unscaledTime;

    if (multiTapsLeft_ > 0) {
        if (now + kEpsilon < lastTap_ + rate_.multiTapGap) return;
        engine::SceneObject* plate = multiTapTarget_.Get();
        if (plate == nullptr || !plate->ActiveInHierarchy() || world.TimeScale() <= 0.0f) {
            multiTapsLeft_ = 0;
            return;
        }
        --multiTapsLeft_;
        Tap(plate, "throw plate away", now);
        return;
    }

    // On a guided level a new player taps what the highlight shows, and
    // nothing while the guidance holds every tap.
    if (const RestaurantTutorials* guide = RestaurantTutorials::instance; guide && world.TimeScale() > 0.0f) {
        engine::Vec2 hole;
        if (guide->HighlightShown(hole)) {
            FollowHighlight(hole, now);
            return;
        }
        if (guide->TapsHeld()) {
            firstSeen_.clear();
            return;
        }
    }

    KitchenView kitchen;
    if (world.TimeScale() <= 0.0f || !ReadKitchen(kitchen)) {
        firstSeen_.clear();
        return;
    }
    const std::vector<Candidate> candidates = Plan(kitchen);
    std::map<Key, double> seen;
    for (const Candidate& c : candidates) {
        auto it = firstSeen_.find(c.key);
        seen[c.key] = it == firstSeen_.end() ? now : it->second;
    }
    firstSeen_.swap(seen);
    if (now + kEpsilon < lastTap_ + rate_.minimumGap) return;

    const Candidate* best = nullptr;
    for (const Candidate& c : candidates) {
        if (now + kEpsilon < firstSeen_[c.key] + rate_.reaction) continue;
        if (best == nullptr || c.priority < best->priority || (c.priority == best->priority && c.order < best->order))
            best = &c;
    }
    if (best == nullptr) return;
    Tap(best->target, best->action, now);
    if (best->taps > 1) {
        multiTapTarget_ = best->target;
        multiTapsLeft_ = best->taps - 1;
    }
    // The same opportunity, if it stays, must be noticed again.
    firstSeen_.erase(best->key);
}

void AutoplayBot::FollowHighlight(engine::Vec2 hole, double now) {
    // Keyed by where the hole is: a highlight that moves is a new thing to react to.
    constexpr int kFollowHighlight = 100;
    const Key key{kFollowHighlight, static_cast<uint32_t>(std::lround(hole.x + 10000.0f)),
                  static_cast<uint32_t>(std::lround(hole.y + 10000.0f)), 0};
    auto it = firstSeen_.find(key);
    const double seen = it == firstSeen_.end() ? now : it->second;
    firstSeen_.clear();
    firstSeen_[key] = seen;
    if (now + kEpsilon < lastTap_ + rate_.minimumGap || now + kEpsilon < seen + rate_.reaction) return;
    engine::Engine::Current().TapAt(hole);
    ++taps_;
    lastTap_ = now;
    lastAction_ = "follow the highlight";
    firstSeen_.erase(key);
}
