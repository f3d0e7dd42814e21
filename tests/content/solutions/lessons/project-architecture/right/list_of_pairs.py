# right: the book is a list of (name, phone) pairs; a one-line guard
def add_contact(book, name, phone):
    book.append((name, phone))

def find_contact(book, name):
    for known, phone in book:
        if known == name:
            return phone
    return "not found"

def show_contacts(book):
    for name, phone in sorted(book):
        print(name + ": " + phone)

def main():
    book = []
    add_contact(book, "Zed", "111")
    add_contact(book, "Amy", "222")
    show_contacts(book)
    print("Amy's number is", find_contact(book, "Amy"))

if __name__ == "__main__": main()
