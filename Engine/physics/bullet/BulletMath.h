/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, one overload
 * for each direction and type.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "Engine/physics/RigidPose.h"

namespace Kestrane {

// Dynamics know no handedness, so components are copied as they are.

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const RigidPose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The real part comes first here but last in Bullet's constructor; swapping them would still
// compile and give a wrong rotation.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline RigidPose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

}  // namespace Kestrane
