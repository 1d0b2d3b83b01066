/*
 * Fills buffers on the graphics processor and ties a vertex and an index buffer to a vertex array
 * for drawing. `GpuBuffer` either replaces its storage or maps it and copies into it, keeping
 * count of the bytes in use and the bytes allocated. `VertexArray` binds itself before it touches
 * its buffers, since OpenGL records the index buffer in whichever vertex array is bound.
 */
#include "Engine/render/gl/Buffer.h"

#include <algorithm>
#include <cstring>

namespace Kestrane {

GpuBuffer::GpuBuffer(GLenum target) : _target(target) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    _name = decltype(_name)(name);
}

void GpuBuffer::Upload(const void* bytes, size_t size, GLenum usage) {
    Bind();
    glBufferData(_target, GLsizeiptr(size), bytes, usage);
    _size = _capacity = size;
}

void GpuBuffer::Rewrite(const void* bytes, size_t size, GLenum usage) {
    if (size > _capacity) {
        // With room to spare, as what is made anew every frame varies in size, and fresh storage costs its page faults again.
        Upload(nullptr, size * 2, usage);
    } else {
        Bind();
    }
    // Mapped for writing alone: a driver that copies what is written through a staging buffer would take fresh memory again.
    void* storage = glMapBufferRange(_target, 0, GLsizeiptr(size), GL_MAP_WRITE_BIT);
    if (storage) std::memcpy(storage, bytes, size);
    glUnmapBuffer(_target);
    // `Upload` above set this to the doubled size: 1000 bytes into a storage of 600 allocate 2000,
    // of which 1000 are in use.
    _size = size;
}

void GpuBuffer::Reserve(size_t capacity, GLenum usage) {
    Upload(nullptr, capacity, usage);
    _size = 0;
}

void GpuBuffer::WriteUnsynchronized(const void* bytes, size_t offset, size_t size) {
    // OpenGL ES refuses to map a range of zero bytes.
    if (size == 0) return;
    Bind();
    void* storage = glMapBufferRange(_target, GLintptr(offset), GLsizeiptr(size), GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (storage) std::memcpy(storage, bytes, size);
    glUnmapBuffer(_target);
    // The furthest byte written so far: 100 bytes at offset 200 make it 300, and a later write at
    // 0 leaves it there.
    _size = std::max(_size, offset + size);
}

VertexArray::VertexArray(size_t stride, std::initializer_list<VertexAttribute> attributes) {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    _name = decltype(_name)(name);
    glBindVertexArray(name);
    // Must be bound before the attributes are described, as each `glVertexAttribPointer` call
    // records the array buffer bound at that moment.
    _vertices.Bind();
    _indices.Bind();

    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, components, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<const void*>(offset));
    }
}

void VertexArray::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(_name);
    _vertices.Upload(vertices.data(), vertices.size(), usage);
    _indices.Upload(indices.data(), indices.size_bytes(), usage);
}

void VertexArray::RewriteBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(_name);
    _vertices.Rewrite(vertices.data(), vertices.size(), GL_STREAM_DRAW);
    _indices.Rewrite(indices.data(), indices.size_bytes(), GL_STREAM_DRAW);
}

void VertexArray::UseIndices(const GpuBuffer& indices) const {
    // Lasts until the next upload or rewrite, which binds this array's own index buffer again.
    // `indices` must have been made for GL_ELEMENT_ARRAY_BUFFER, or the vertex array does not
    // record it.
    glBindVertexArray(_name);
    indices.Bind();
}

void VertexArray::Draw(int count, int first) const {
    glBindVertexArray(_name);
    Gl::DrawTriangles(count, first);
}

}  // namespace Kestrane
