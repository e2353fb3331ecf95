#pragma once
// A user event key: its data (owned by the SkeletonData) and the values it fires with.
// Event timelines own their Event objects; listeners get pointers valid while the
// animation lives.
#include <string>

#include "Platform/Spine/SkeletonData.h"

namespace spine {

class Event {
 public:
  Event(float time, const EventData& data)
      : _data(data),
        _time(time),
        _intValue(data.intValue),
        _floatValue(data.floatValue),
        _stringValue(data.stringValue),
        _volume(data.volume),
        _balance(data.balance) {}

  const EventData& getData() const { return _data; }
  float getTime() const { return _time; }
  int getIntValue() const { return _intValue; }
  void setIntValue(int v) { _intValue = v; }
  float getFloatValue() const { return _floatValue; }
  void setFloatValue(float v) { _floatValue = v; }
  const std::string& getStringValue() const { return _stringValue; }
  void setStringValue(const std::string& v) { _stringValue = v; }
  float getVolume() const { return _volume; }
  void setVolume(float v) { _volume = v; }
  float getBalance() const { return _balance; }
  void setBalance(float v) { _balance = v; }

 private:
  const EventData& _data;
  float _time;
  int _intValue;
  float _floatValue;
  std::string _stringValue;
  float _volume, _balance;
};

}  // namespace spine
