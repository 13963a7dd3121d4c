#include "gltfaccessors.h"

#include "debuglog.h"

#include <tiny_gltf.h>

#include <cstring>

namespace {

// Far more than any scene of ours holds; a larger count comes from a damaged file.
constexpr size_t MaxElements = size_t(1) << 26;

// Whether `count` elements of `elementSize` bytes, `stride` apart from `offset`, lie within `limit`
// bytes. Every value comes from the file, so nothing here may overflow.
bool spanFits(size_t offset, size_t stride, size_t count, size_t elementSize, size_t limit)
{
    // Handled first because count - 1 below would wrap around for an empty span.
    if (count == 0)
        return offset <= limit;
    // The order matters: elementSize must be known to fit before it is subtracted from limit. A
    // zero stride would divide by zero below.
    if (stride == 0 || elementSize > limit || offset > limit - elementSize)
        return false;
    // Dividing avoids the product (count - 1) * stride, which could overflow. With offset 4,
    // stride 12, element size 12 and limit 40, (40 - 12 - 4) / 12 is 2, so three elements fit and
    // a fourth does not.
    return count - 1 <= (limit - elementSize - offset) / stride;
}

// The accessor's elements within its view and the view within its buffer; `start` is where the first
// element begins in the buffer.
bool accessorFits(const tinygltf::Accessor &accessor, const tinygltf::BufferView &view, size_t dataSize, size_t stride,
                  size_t elementSize, size_t *start)
{
    // Comparing against the remainder avoids the sum of offset and length, which could wrap.
    if (view.byteOffset > dataSize || view.byteLength > dataSize - view.byteOffset)
        return false;
    if (!spanFits(accessor.byteOffset, stride, accessor.count, elementSize, view.byteLength))
        return false;
    *start = view.byteOffset + accessor.byteOffset;
    return true;
}

size_t fileBytes(const tinygltf::Model &model)
{
    size_t total = 0;
    for (const tinygltf::Buffer &buffer : model.buffers)
        total += buffer.data.size();
    return total;
}

} // namespace

bool GltfAccessors::readFloats(const tinygltf::Model &model, int accessorIndex, int components, QVector<float> *out)
{
    if (accessorIndex < 0 || accessorIndex >= int(model.accessors.size()))
        return false;
    const tinygltf::Accessor &accessor = model.accessors[size_t(accessorIndex)];
    if (tinygltf::GetNumComponentsInType(uint32_t(accessor.type)) != components || accessor.count > MaxElements)
        return false;
    const int componentSize = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
    if (componentSize <= 0)
        return false;
    const size_t elementSize = size_t(componentSize * components);
    // Every size is checked against the bytes the file holds before anything is allocated.
    if (accessor.bufferView < 0) {
        // Elements without a view are zeros; a file cannot ask for more of them than it holds bytes.
        if (accessor.count > fileBytes(model) / elementSize)
            return false;
        out->fill(0.f, int(accessor.count) * components);
        return true;
    }
    if (accessor.bufferView >= int(model.bufferViews.size()))
        return false;
    const tinygltf::BufferView &view = model.bufferViews[size_t(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= int(model.buffers.size()))
        return false;
    const std::vector<unsigned char> &data = model.buffers[size_t(view.buffer)].data;
    const size_t stride = view.byteStride ? view.byteStride : elementSize;
    size_t start = 0;
    if (!accessorFits(accessor, view, data.size(), stride, elementSize, &start))
        return false;
    out->resize(int(accessor.count) * components);
    if (accessor.sparse.isSparse)
        qCDebug(lcScene3d) << "sparse accessor" << accessorIndex << "read without its sparse values";
    float *target = out->data();
    for (size_t i = 0; i < accessor.count; ++i) {
        const unsigned char *element = data.data() + start + i * stride;
        for (int c = 0; c < components; ++c) {
            const unsigned char *p = element + c * componentSize;
            float value = 0.f;
            switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                std::memcpy(&value, p, sizeof(float));
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                value = *p / 255.f;
                break;
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                value = qMax(*reinterpret_cast<const qint8 *>(p) / 127.f, -1.f);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                quint16 v;
                std::memcpy(&v, p, sizeof(v));
                value = v / 65535.f;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                qint16 v;
                std::memcpy(&v, p, sizeof(v));
                value = qMax(v / 32767.f, -1.f);
                break;
            }
            default:
                return false;
            }
            *target++ = value;
        }
    }
    return true;
}

bool GltfAccessors::readIndices(const tinygltf::Model &model, int accessorIndex, QVector<quint32> *out)
{
    if (accessorIndex < 0 || accessorIndex >= int(model.accessors.size()))
        return false;
    const tinygltf::Accessor &accessor = model.accessors[size_t(accessorIndex)];
    // Unlike readFloats, an accessor without a view is refused here.
    if (accessor.type != TINYGLTF_TYPE_SCALAR || accessor.count > MaxElements || accessor.bufferView < 0
        || accessor.bufferView >= int(model.bufferViews.size()))
        return false;
    const tinygltf::BufferView &view = model.bufferViews[size_t(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= int(model.buffers.size()))
        return false;
    const std::vector<unsigned char> &data = model.buffers[size_t(view.buffer)].data;
    const int size = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
    if (size != 1 && size != 2 && size != 4)
        return false;
    const size_t stride = view.byteStride ? view.byteStride : size_t(size);
    size_t start = 0;
    if (!accessorFits(accessor, view, data.size(), stride, size_t(size), &start))
        return false;
    out->resize(int(accessor.count));
    for (size_t i = 0; i < accessor.count; ++i) {
        const unsigned char *p = data.data() + start + i * stride;
        quint32 value = 0;
        if (size == 1) {
            value = *p;
        } else if (size == 2) {
            quint16 v;
            std::memcpy(&v, p, sizeof(v));
            value = v;
        } else {
            std::memcpy(&value, p, sizeof(value));
        }
        (*out)[int(i)] = value;
    }
    return true;
}

bool GltfAccessors::toTriangleList(int mode, const QVector<quint32> &in, QVector<quint32> *out)
{
    out->clear();
    switch (mode) {
    // Leftover indices that make no full triangle are dropped: of 8 indices, 6 are kept.
    case TINYGLTF_MODE_TRIANGLES:
        *out = in.mid(0, in.size() - in.size() % 3);
        return true;
    case TINYGLTF_MODE_TRIANGLE_STRIP:
        // Each index after the second adds a triangle. Odd steps swap the first two corners so
        // that all faces keep the same winding: 0 1 2 3 gives (0, 1, 2) and (2, 1, 3).
        for (int i = 2; i < in.size(); ++i) {
            if (i % 2 == 0)
                *out << in[i - 2] << in[i - 1] << in[i];
            else
                *out << in[i - 1] << in[i - 2] << in[i];
        }
        return true;
    case TINYGLTF_MODE_TRIANGLE_FAN:
        // All triangles share the first index: 0 1 2 3 gives (0, 1, 2) and (0, 2, 3).
        for (int i = 2; i < in.size(); ++i)
            *out << in[0] << in[i - 1] << in[i];
        return true;
    default:
        return false;
    }
}
