#pragma once
// A Space is one layer of a level: a GameObject whose children are the
// layer's top-level objects, with an index of its objects by name (not
// owned) and a queue of objects waiting for deletion (owned). Destroyed
// objects are out of play at once and deleted at the next Update; until then
// FindObject may still return them (their pendingDestruction flag tells).
// Deleting a space also deletes the objects still in its queue. The destroy
// hook (the editor's) hears of every object about to leave play, first.
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"

namespace ZEK {

class Space : public GameObject {
  ZEK_TYPE(Space, GameObject)

 public:
  Space() = default;
  ~Space() override;

  // Deletes the queued objects, then refreshes the world transforms.
  virtual void Update();
  void UpdateTransforms();
  // Marks, disables, shuts down and detaches the object, and queues it once.
  void DestroyObject(GameObject* object);
  // Called with every object DestroyObject takes out of play, before anything else happens
  // to it; one hook for the process (empty to remove it).
  static void SetDestroyHook(std::function<void(GameObject*)> hook);

  // First object registered under name; null when none.
  GameObject* FindObject(const char* name) const;
  // Appends every object registered under name, in registration order; returns their number.
  int FindObjects(const char* name, std::vector<GameObject*>& out) const;
  void RegisterObject(GameObject* object);
  // Removes the object, and recursively its children, from the lists of their current names.
  void UnregisterObject(GameObject* object);
  // Moves the index entry to newName; the caller renames the object itself.
  void RenameObject(GameObject* object, const char* newName);

  std::map<std::string, std::list<GameObject*>> nameIndex;
  std::vector<GameObject*> deletionQueue;

 private:
  // Drops every index entry of the object tree, under whatever name (deletion path).
  void ForgetTree(GameObject* object);
  void DeleteQueued();
  static void CollectSpaces(const GameObject* object, std::vector<Space*>& out);
};

}  // namespace ZEK
