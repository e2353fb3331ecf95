/*
 * Turns one table row into a looping, textured particle component on an existing object and hands
 * the component back, so the caller can still adjust it.
 */
#include "Particles.h"

#include <algorithm>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"

namespace GameContent {

ZEK::ParticleSystem* AddParticles(ZEK::GameObject* object, const Puff& puff) {
  auto* particles = object->AddComponent<ZEK::ParticleSystem>();
  particles->UsesTextures = true;
  particles->TextureName = Tools::Level::ImageKey(puff.texture);
  particles->UseBlending = puff.additive;
  particles->Looping = true;
  particles->ParticleNumb = puff.count;
  particles->LifeTime = puff.lifeTime;
  particles->LifeTimeVar = puff.lifeVariation;
  // The position holds the box's low edge and the variation its full extent, which keeps the shift
  // at the centre: spreadX 40 and shiftX 10 give -10 and 40, a box from -10 to 30.
  particles->PositionX = puff.shiftX - puff.spreadX / 2.0f;
  particles->PositionVarX = puff.spreadX;
  particles->PositionY = puff.liftY - puff.spreadY / 2.0f;
  particles->PositionVarY = puff.spreadY;
  particles->VelocityY = puff.velocityY;
  particles->VelocityVarX = puff.velocityVarX;
  particles->VelocityVarY = puff.velocityVarY;
  particles->AccY = puff.accelerationY;
  particles->SizeBegin = puff.sizeBegin;
  particles->SizeEnd = puff.sizeEnd;
  particles->SizeVariation = puff.sizeVariation;
  particles->RotationSpeed = 0.6f;
  std::copy(puff.begin.begin(), puff.begin.end(), particles->BeginColors);
  std::copy(puff.end.begin(), puff.end.end(), particles->EndColors);
  return particles;
}

}  // namespace GameContent
