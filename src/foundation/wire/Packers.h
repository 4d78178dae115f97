#pragma once

#include "foundation/wire/Bytes.h"

#include <memory>
#include <optional>

// The steps that a transport applies to every message. `Fresh` makes an unused packer of the same kind.

namespace billiards {

/// Puts payloads into frames and takes them out of a byte stream.
class IDataPack {
public:
    virtual ~IDataPack() = default;
    virtual Bytes Pack(ByteView data, bool bEncrypt) const = 0;
    /// Takes the bytes of one receive; returns how many payloads wait, or -1 after a bad frame.
    virtual int PushData(ByteView data) = 0;
    /// Removes and returns the oldest complete payload.
    virtual std::optional<Bytes> GetData() = 0;
    /// What was wrong with the bad frame.
    virtual std::string GetError() const = 0;
    virtual std::shared_ptr<IDataPack> Fresh() const = 0;
};

/// Transforms payloads on their way out and in.
class IAesDec {
public:
    virtual ~IAesDec() = default;
    virtual Bytes Encrypt(Bytes data) const = 0;
    virtual Bytes Decrypt(Bytes data) const = 0;
    /// Whether sent payloads are marked as encrypted.
    virtual bool IsEnc() const = 0;
    virtual std::shared_ptr<IAesDec> Fresh() const = 0;
};

/// Fills in the head of a serialized message and reads the type from one.
class ILogicDataPack {
public:
    virtual ~ILogicDataPack() = default;
    virtual void Pack(Bytes& pData, int iMsgType) const = 0;
    virtual int UnPack(ByteView pData) const = 0;
    virtual std::shared_ptr<ILogicDataPack> Fresh() const = 0;
};

/// The text form of requests and replies of the lobby service.
class IHttpDataPack {
public:
    virtual ~IHttpDataPack() = default;
    virtual std::string Pack(ByteView bytes) const = 0;
    /// None for a text that is not in this form.
    virtual std::optional<Bytes> UnPack(std::string_view text) const = 0;
};

/// Leaves payloads as they are.
class AesDecDefault final : public IAesDec {
public:
    Bytes Encrypt(Bytes data) const override { return data; }
    Bytes Decrypt(Bytes data) const override { return data; }
    bool IsEnc() const override { return false; }
    std::shared_ptr<IAesDec> Fresh() const override;
};

/// Patches and reads the MsgHeadDef of game-server messages; a message shorter than its head throws WireError.
class LogicDataPack final : public ILogicDataPack {
public:
    void Pack(Bytes& pData, int iMsgType) const override;
    int UnPack(ByteView pData) const override;
    std::shared_ptr<ILogicDataPack> Fresh() const override;
};

/// Base64.
class HttpDataPackDefault final : public IHttpDataPack {
public:
    std::string Pack(ByteView bytes) const override;
    std::optional<Bytes> UnPack(std::string_view text) const override;
};

} // namespace billiards
