// 3D models: Metasequoia files loaded once, instances placed, turned, tinted and drawn.
// The world is left-handed: x right, y up, z away from a camera that has not been turned.
#pragma once
#include <string>
#include <vector>

namespace plat {

// Handles are plain ints; -1 is none, and every call on it does nothing.
using ModelHandle = int;
using InstanceHandle = int;

// Reads a model and its textures (file names relative to the model). A missing file gives -1;
// a damaged one a valid handle to a model that draws nothing. Both write a debug line.
ModelHandle LoadModel(const std::string& dataPath);
// Starts reading and parsing these model files on a thread of its own, so that LoadModel of
// one of them later only builds it (and waits for the reading if it is not done yet).
void ReadModelsAhead(const std::vector<std::string>& dataPaths);
// Drops every model, texture and instance; every handle made before becomes invalid.
void ReleaseAllModels();
// Triangles of a loaded model (0 for an empty or invalid one).
int ModelTriangleCount(ModelHandle model);

// A fresh instance at the origin, unturned, opaque, with colour scales of 1. -1 when the
// model handle is invalid.
InstanceHandle MakeInstance(ModelHandle model);
void DeleteInstance(InstanceHandle inst);
bool InstanceValid(InstanceHandle inst);
void SetInstancePosition(InstanceHandle inst, float x, float y, float z);
// Radians, applied about x, then y, then z.
void SetInstanceRotation(InstanceHandle inst, float rx, float ry, float rz);
void SetInstanceOpacity(InstanceHandle inst, float opacity);  // clamped to 0..1
void SetInstanceDiffuse(InstanceHandle inst, float r, float g, float b, float a);
void SetInstanceSpecular(InstanceHandle inst, float r, float g, float b, float a);
// Into the current draw target under the current clip, with the camera, fog and light of
// scene3d.h. Flushes pending 2D drawing first, so the two keep their order.
void DrawInstance(InstanceHandle inst);

}  // namespace plat
