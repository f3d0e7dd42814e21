# right: a message for a missing item and another for too few
class OutOfStockError(Exception):
    pass



def sell(stock, item, amount):
    if item not in stock:
        raise OutOfStockError("we never had " + item)
    if amount > stock[item]:
        raise OutOfStockError("too few " + item + ": " + str(stock[item]))
    stock[item] = stock[item] - amount
    return stock[item]


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
