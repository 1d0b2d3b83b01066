#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "Engine/render/gl/Gl.h"

namespace Kestrane {

/// Bytes on the graphics processor.
class GpuBuffer {
public:
    explicit GpuBuffer(GLenum target);

    /// Replaces the storage; draws already issued keep the old. Without `bytes` the contents are undefined.
    void Upload(const void* bytes, size_t size, GLenum usage);
    /// Writes over the start of the storage, which is replaced by a larger one only when it is too small, so that contents made
    /// anew every frame take no fresh memory. Draws that read the storage must be finished, or the driver waits for them.
    void Rewrite(const void* bytes, size_t size, GLenum usage);
    /// Replaces the storage with an empty one of `capacity` bytes; draws already issued keep the old.
    void Reserve(size_t capacity, GLenum usage);
    /// Writes within the storage without waiting for any draw, so no draw already issued may read those bytes.
    void WriteUnsynchronized(const void* bytes, size_t offset, size_t size);
    void Bind() const { glBindBuffer(_target, _name); }

    size_t Size() const { return _size; }
    size_t Capacity() const { return _capacity; }
    GLuint Name() const { return _name; }

private:
    GlName<Gl::DeleteBuffer> _name;
    GLenum _target;
    size_t _size = 0;
    size_t _capacity = 0;  ///< Bytes of the storage.
};

/// One input of a vertex shader; its location is its place in the list.
struct VertexAttribute {
    int components;
    GLenum type;  ///< GL_FLOAT, or an integer type that the shader reads as 0..1.
    size_t offset;
};

/// Interleaved vertices with 32-bit indices.
class VertexArray {
public:
    VertexArray(size_t stride, std::initializer_list<VertexAttribute> attributes);

    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const uint32_t> indices, GLenum usage = GL_STREAM_DRAW) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices, usage);
    }

    /// The same into the storage of the last upload where it is large enough; see `GpuBuffer::Rewrite`.
    template <class Vertices>
    void Rewrite(const Vertices& vertices, std::span<const uint32_t> indices) {
        RewriteBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// Draws `count` indices as triangles, starting at index number `first`.
    void Draw(int count, int first = 0) const;

    /// The vertices' storage, for arrays whose vertices are written in parts.
    GpuBuffer& Vertices() { return _vertices; }
    /// Draws with the indices of another buffer from now on.
    void UseIndices(const GpuBuffer& indices) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);
    void RewriteBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    GlName<Gl::DeleteVertexArray> _name;
    GpuBuffer _vertices{GL_ARRAY_BUFFER};
    GpuBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace Kestrane
