#pragma once
// BackpackSystem: the bag's rows: energy cores (5), revive coins (10), ad tickets (16), silver (53),
// golden (54) and fragment keys (55), and the fragments of heroes 1 to 9 (1201 to 1209). Each row
// shows the very counter its owner keeps. Made with the application object; registered after the
// heroes and the shop.
#include <memory>
#include <vector>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace framework {
class App;
}

namespace home {

class CharacterItem;

struct BackpackData {
  int GoodID = 0;
  framework::PersistenceData<int>* Number = nullptr;  // the owner's counter
  std::shared_ptr<CharacterItem> Owner;               // a hero row keeps its item alive
};

class BackpackSystem : public framework::QuilSystem {
 public:
  explicit BackpackSystem(framework::App& app) : _app(app) {}
  void Init() override;
  void Destroy() override {}

  // The first row of that goods id, or null.
  const BackpackData* GetBackpackDataByID(int goodsId) const;

  std::vector<BackpackData> AllBackpackDatas;

 private:
  framework::App& _app;
};

}  // namespace home
